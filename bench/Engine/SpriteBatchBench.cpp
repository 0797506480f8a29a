// Drawing 2,000 sprites of one texture in a frame: through the renderer's batched path (one run,
// drawn by the renderer's own rasterizer) beside two baselines, the same batched run drawn by
// SDL's software renderer (one SDL_RenderGeometry call) and one SDL_RenderCopyEx a sprite. All
// draw the same sprites into the same offscreen frame (the desktop's 768 x 1136 frame of the
// 384 x 568 canvas), upright and turned, as 16-point pictures (the cost is mostly filling
// pixels) and as 2-point sparks (the cost is mostly per sprite). The program ends by printing
// the ratios.
#include "Engine/Render/SdlRenderer.h"
#include "Engine/Resources/Image.h"
#include "Engine/Resources/Texture.h"
#include "bench/RatioReporter.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace gfx;

constexpr int kSprites = 2000;
const Size kDesign{384, 568};
const Size kFrame{768, 1136};

struct Sprite {
    Point position; // centre, design points
    float rotation; // degrees, clockwise
};

struct Variant {
    const char* name;
    float size; // points
    bool turned;
};

const Variant kVariants[] = {
    {"pictures/upright", 16, false},
    {"pictures/turned", 16, true},
    {"sparks/upright", 2, false},
    {"sparks/turned", 2, true},
};

// The same scattered sprites for every run; `turned` gives each its own angle.
std::vector<Sprite> makeSprites(bool turned)
{
    std::vector<Sprite> sprites;
    unsigned seed = 12345;
    const auto next = [&seed](float range) {
        seed = seed * 1103515245u + 12345u;
        return float(seed >> 8 & 0xFFFF) / 65535.0f * range;
    };
    for (int i = 0; i < kSprites; ++i) {
        const Point position(next(kDesign.width), next(kDesign.height));
        sprites.push_back({position, turned ? next(360) : 0});
    }
    return sprites;
}

// A round, soft-edged picture, like the game's effect sprites.
RefPtr<Texture> makeTexture()
{
    const int side = 32;
    std::unique_ptr<Image> image = Image::filled(side, side, 0);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float d = std::hypot(x + 0.5f - side / 2.0f, y + 0.5f - side / 2.0f) / (side / 2.0f);
            const unsigned alpha = d >= 1 ? 0 : unsigned((1 - d) * 255);
            image->setPixel(x, y, 0xFFC04000u | alpha);
        }
    }
    return Texture::create(std::move(image), 2);
}

struct Fixture {
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(int(kFrame.width), int(kFrame.height));
    RefPtr<Texture> texture = makeTexture();

    explicit Fixture(bool rasterizes)
    {
        renderer->setView(kDesign, kFrame);
        renderer->setRasterizes(rasterizes);
    }
};

void drawBatched(benchmark::State& state, const Variant& variant, bool rasterizes)
{
    Fixture f(rasterizes);
    const std::vector<Sprite> sprites = makeSprites(variant.turned);
    const Rect local(-variant.size / 2, -variant.size / 2, variant.size, variant.size);
    for (auto _ : state) {
        f.renderer->beginFrame({0, 0, 0, 255});
        for (const Sprite& s : sprites) {
            const float radians = -s.rotation * std::numbers::pi_v<float> / 180;
            const AffineTransform toWorld{std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians),
                                          s.position.x, s.position.y};
            f.renderer->drawQuad(f.texture.get(), Quad::make(toWorld, local, Rect(0, 0, 1, 1), {255, 255, 255, 255}),
                                 BlendMode::Alpha);
        }
        f.renderer->endFrame();
    }
    state.counters["draw_calls"] = f.renderer->getLastFrameStats().drawCalls;
}

void drawOneCallEach(benchmark::State& state, const Variant& variant)
{
    Fixture f(false);
    const std::vector<Sprite> sprites = makeSprites(variant.turned);
    SDL_Renderer* sdl = f.renderer->getSdlRenderer();
    SDL_Texture* texture = f.renderer->getSdlTexture(*f.texture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const AffineTransform& toOutput = f.renderer->getViewport().getDesignToOutput();
    const float side = variant.size * toOutput.a;
    for (auto _ : state) {
        f.renderer->beginFrame({0, 0, 0, 255});
        for (const Sprite& s : sprites) {
            const Point centre = toOutput.apply(s.position);
            const SDL_FRect destination{centre.x - side / 2, centre.y - side / 2, side, side};
            SDL_RenderCopyExF(sdl, texture, nullptr, &destination, s.rotation, nullptr, SDL_FLIP_NONE);
        }
        f.renderer->endFrame();
    }
    state.counters["draw_calls"] = kSprites;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    for (const Variant& variant : kVariants) {
        benchmark::RegisterBenchmark((std::string("batched/") + variant.name).c_str(), drawBatched, variant, true)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("batched_by_sdl/") + variant.name).c_str(), drawBatched, variant,
                                     false)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("one_call_each/") + variant.name).c_str(), drawOneCallEach, variant)
            ->Unit(benchmark::kMillisecond);
    }
    std::vector<bench::RatioReporter::Ratio> ratios;
    for (const Variant& variant : kVariants) {
        ratios.push_back({std::string(variant.name) + " one call per sprite / batched",
                          std::string("one_call_each/") + variant.name, std::string("batched/") + variant.name});
        ratios.push_back({std::string(variant.name) + " batched, drawn by SDL / batched",
                          std::string("batched_by_sdl/") + variant.name, std::string("batched/") + variant.name});
    }
    bench::RatioReporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
