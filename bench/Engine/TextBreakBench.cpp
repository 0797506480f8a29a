// Drawing a message box's text (the packaged "Arial" of each language at 17 points, in the
// box's 256 points, at the double-size frame's content scale): broken into lines by the
// language's line-breaking rules and then drawn, beside two baselines in the same run: the same
// lines handed over already broken (the drawing alone), and SDL_ttf breaking the text itself at
// spaces and, inside a word, anywhere (what the labels did before). The program ends by
// printing the ratios.
#include "Engine/Resources/FileUtils.h"
#include "Engine/Resources/Image.h"
#include "Engine/Resources/Texture.h"
#include "Engine/Resources/TextureCache.h"
#include "Engine/Text/FontLibrary.h"
#include "Engine/Text/LineBreaker.h"
#include "bench/RatioReporter.h"

#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace gfx;

const std::string kResources = QV_RESOURCES_DIR;
constexpr float kFontSize = 17;
constexpr float kBoxWidth = 256;
constexpr float kScale = 2;

struct Sample {
    const char* language;
    const char* text;
};

const Sample kSamples[] = {
    {"eng", "Your bag is full. Sell or equip an item to make room."},
    {"kor", "가방이 가득 찼습니다. 아이템을 판매하거나 장착해서 자리를 만들어 주세요."},
    {"jpn", "バッグがいっぱいです。アイテムを売却するか装備して、空きを作ってください。"},
};

// The engine's fonts over the packaged resources, for one language.
struct Fixture {
    explicit Fixture(const char* language) : files(kResources, kResources + "/../bench_save"), textures(files), fonts(files, textures)
    {
        textures.setContentScale(kScale);
        fonts.loadFontTable("fonts/fonttable.txt");
        fonts.setLanguage(language);
    }

    FileUtils files;
    TextureCache textures;
    FontLibrary fonts;
};

void brokenByTheRules(benchmark::State& state, const Sample& sample)
{
    Fixture f(sample.language);
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.fonts.renderText("Arial", kFontSize, sample.text, TextAlignment::Center, kBoxWidth));
    }
}

void alreadyBroken(benchmark::State& state, const Sample& sample)
{
    Fixture f(sample.language);
    const std::string lines = LineBreaker::join(f.fonts.breakText("Arial", kFontSize, sample.text, kBoxWidth));
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.fonts.renderText("Arial", kFontSize, lines, TextAlignment::Center));
    }
}

void brokenBySdlTtf(benchmark::State& state, const Sample& sample)
{
    Fixture f(sample.language);
    const std::string path = f.files.fullPathForFilename(f.fonts.trueTypeFileFor("Arial"));
    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font(TTF_OpenFont(path.c_str(), int(kFontSize * kScale)), TTF_CloseFont);
    if (font == nullptr) {
        state.SkipWithError("the packaged font does not open");
        return;
    }
    TTF_SetFontWrappedAlign(font.get(), TTF_WRAPPED_ALIGN_CENTER);
    for (auto _ : state) {
        // Made into a texture as the font library makes its own, so only the breaking differs.
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font.get(), sample.text, SDL_Color{255, 255, 255, 255},
                                                              Uint32(kBoxWidth * kScale));
        benchmark::DoNotOptimize(Texture::create(Image::fromSurface(surface), kScale));
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    std::vector<bench::RatioReporter::Ratio> ratios;
    for (const Sample& sample : kSamples) {
        const std::string lang = sample.language;
        benchmark::RegisterBenchmark(("rules/" + lang).c_str(), brokenByTheRules, sample)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("prebroken/" + lang).c_str(), alreadyBroken, sample)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("sdl_ttf/" + lang).c_str(), brokenBySdlTtf, sample)->Unit(benchmark::kMicrosecond);
        ratios.push_back({lang + " broken by the rules / drawn only", "rules/" + lang, "prebroken/" + lang});
        ratios.push_back({lang + " broken by the rules / by SDL_ttf", "rules/" + lang, "sdl_ttf/" + lang});
    }
    bench::RatioReporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
