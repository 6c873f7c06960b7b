#include <SDL_image.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/services/Files.h"

using namespace engine;

namespace {

// What SDL's own conversions make of the file: the pictures must come out the same.
std::vector<std::uint32_t> convertedBySdl(const std::string& path) {
    SDL_Surface* file = IMG_Load(path.c_str());
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_ARGB8888, 0);
    std::vector<std::uint32_t> pixels(static_cast<size_t>(argb->w) * argb->h);
    SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                         SDL_PIXELFORMAT_ARGB8888, pixels.data(), argb->w * 4);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(file);
    return pixels;
}

TEST(Pictures, DecodeAsSdlConvertsThem) {
    for (const char* name : {"GameHall/HallBg.jpg", "GameHall/model.png", "Ui/round.png"}) {
        SCOPED_TRACE(name);
        const TexturePtr picture = findTexture(name);
        ASSERT_TRUE(picture);
        const Bitmap bitmap = picture->pixels();
        EXPECT_EQ(bitmap.width, picture->size().width);
        EXPECT_TRUE(bitmap.pixels == convertedBySdl(files::fullPath(name)));
    }
}

// Workers and the main thread share the work, and each picture is produced once.
TEST(Pictures, ProducedAheadEachOnce) {
    constexpr int kCount = 40;
    std::atomic<int> produced = 0;
    std::vector<std::unique_ptr<Texture>> textures;
    for (std::uint32_t i = 0; i < kCount; ++i) {
        textures.push_back(std::make_unique<Texture>(Size{1, 1}, [i, &produced] {
            ++produced;
            return Bitmap{1, 1, {i}};
        }));
        textures.back()->produceAhead();
    }
    for (int i = kCount - 1; i >= 0; --i) EXPECT_EQ(textures[i]->pixels().pixels.at(0), i);
    EXPECT_EQ(produced, kCount);

    // Taken once: the next call produces them again, as does one after the ahead is forgotten.
    EXPECT_EQ(textures[3]->pixels().pixels.at(0), 3u);
    textures[4]->produceAhead();
    textures[4]->forgetAhead();
    EXPECT_EQ(textures[4]->pixels().pixels.at(0), 4u);
}

// Pictures found while a window draws are decoded ahead; they come out the same either way.
TEST(Pictures, FoundWhileDecodingAheadTheyAreTheSame) {
    decodePicturesAhead();
    const TexturePtr picture = findTexture("Ui/background.png");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->pixels().pixels == convertedBySdl(files::fullPath("Ui/background.png")));
    dropUntakenPictures();
    dropUntakenPictures();
    EXPECT_TRUE(picture->pixels().pixels == convertedBySdl(files::fullPath("Ui/background.png")));
}

}  // namespace
