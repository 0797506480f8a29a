// Writes a well-formed gap file and its gid files for every version of the format into the
// folder given on the command line (the fuzz seeds of fuzz/corpus/gap_files are made with it):
//   gap_fixture_files <folder>
#include "GapFileWriter.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    using namespace qv::test;
    const std::string folder = std::string(argv[1]) + "/";
    for (char version = '0'; version <= '4'; ++version) {
        GapDescription gap;
        gap.version = version;
        gap.animations = {
            {1, {{{{10, 5, 0, 0, 0, 3}, {20, 10, 0, 1, 2, 4}}, {{0, 0, 8, 6}}}, {{{0, 0, 1, 0}}, {}}}},
            {2, {{{{-4, -4, 0, 1}}, {}}}},
        };
        gap.effects = {0x12345678u};
        gap.draws = {{1, 2, 3u}};
        gap.drawExtends = {{4, 5, 6, 7, 8u}};
        gap.images = {"body", "fx"};
        const std::string name = folder + "walk_v" + version + ".gap";
        writeBytes(name, gap.bytes());
        std::printf("wrote %s\n", name.c_str());
    }
    const std::string scratch = folder + "scratch.png";
    writeBytes(folder + "body.gid", GidDescription{{pngBytes(scratch, 8, 6, 0xff0000ffu), pngBytes(scratch, 4, 4, 0x00ff00ffu)}}.bytes());
    writeBytes(folder + "fx.gid", GidDescription{{pngBytes(scratch, 3, 3, 0x0000ffffu)}}.bytes());
    std::printf("wrote %sbody.gid and %sfx.gid\n", folder.c_str(), folder.c_str());
    return 0;
}
