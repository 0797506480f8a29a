/*
 * Keeps the best score of each board and the furthest percentage of each achievement in two maps,
 * mirrored in a text file. Construction fills the maps from the file; afterwards a report that
 * adds or improves a record rewrites the whole file at once. With an empty file name, loading and
 * saving return early and the maps alone hold the records.
 */
#include "DesktopGameCenterHost.h"

#include "Engine/Resources/FileReader.h"
#include "Platform/Tz_GameCenter.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace qv {

DesktopGameCenterHost::DesktopGameCenterHost(std::string recordFile) : recordFile(std::move(recordFile))
{
    load();
}

void DesktopGameCenterHost::requestConnection()
{
    Tz_GameCenter::result(eTz_GameCenter_Result::Connection, true, eTz_GameCenter_Type_Connection,
                          "desktop player (test)");
}

void DesktopGameCenterHost::reportScore(int, const std::string& board, int value)
{
    // try_emplace inserts when the board is new and leaves a stored value alone. With 7 stored, a
    // report of 5 changes nothing and writes nothing, while 9 replaces it and is saved.
    auto [entry, added] = scores.try_emplace(board, value);
    if (added || value > entry->second) {
        entry->second = value;
        save();
    }
}

void DesktopGameCenterHost::reportAchievement(int, const std::string& achievement, float percent)
{
    const float clamped = std::clamp(percent, 0.0f, 100.0f);
    auto [entry, added] = achievements.try_emplace(achievement, clamped);
    if (added || clamped > entry->second) {
        entry->second = clamped;
        save();
    }
}

void DesktopGameCenterHost::load()
{
    if (recordFile.empty()) {
        return;
    }
    const gfx::FileReader::Result read = gfx::FileReader::standard().read(recordFile, gfx::FileReader::kDataLimit);
    std::istringstream file(std::string(read.bytes.begin(), read.bytes.end()));
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::string what;
        std::string name;
        double value = 0;
        if (!(fields >> what >> name >> value)) {
            continue;  // a damaged line costs only itself
        }
        if (what == "score") {
            // Clamping comes before the cast because converting a double outside int's range is
            // undefined: 3000000000 becomes 2147483647. When a name is repeated, its last line
            // wins, even if lower.
            scores[name] = static_cast<int>(std::clamp(value, -2147483648.0, 2147483647.0));
        } else if (what == "achievement") {
            achievements[name] = static_cast<float>(std::clamp(value, 0.0, 100.0));
        }
    }
}

void DesktopGameCenterHost::save() const
{
    if (recordFile.empty()) {
        return;
    }
    const std::string temporary = recordFile + ".new";
    {
        std::ofstream file(temporary, std::ios::trunc);
        for (const auto& [board, value] : scores) {
            file << "score " << board << ' ' << value << '\n';
        }
        for (const auto& [achievement, percent] : achievements) {
            file << "achievement " << achievement << ' ' << percent << '\n';
        }
        // Flushing pushes the buffered text out, so the check below also sees late write errors;
        // returning then leaves the old record file as it was.
        file.flush();
        if (!file) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "game centre stand-in: cannot write %s", temporary.c_str());
            return;
        }
    }
    if (std::rename(temporary.c_str(), recordFile.c_str()) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "game centre stand-in: cannot replace %s", recordFile.c_str());
    }
}

} // namespace qv
