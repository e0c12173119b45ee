// Texture decoding beside libsquish on the same blocks, and one page of the portrait browser.

#include <benchmark/benchmark.h>
#include <squish.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <vector>

#include "core/portrait/library_writer.h"
#include "core/portrait/portrait_library.h"
#include "support/bytes.h"

namespace {

using kestrix::Bytes;

// Blocks of random colours and indices, as a 16-byte stream (ours, and DXT3 for squish) and as
// the 8-byte colour halves alone (DXT1 for squish).
struct Blocks {
    // Each block takes 16 random bytes, so the stream holds 16 bytes per block.
    std::vector<std::uint8_t> full;
    // Holds bytes 8 to 15 of each full block, 8 bytes per block.
    std::vector<std::uint8_t> colour;
};

// The generator is seeded with the side, so all three decoders get the same blocks for the same
// side; side 128 gives 32 x 32 = 1024 blocks, 16384 full bytes and 8192 colour bytes.
Blocks MakeBlocks(int side) {
    std::mt19937 random(side);
    const int count = (side / 4) * (side / 4);
    Blocks blocks;
    blocks.full.resize(static_cast<std::size_t>(count) * 16);
    blocks.colour.resize(static_cast<std::size_t>(count) * 8);
    for (int k = 0; k < count; ++k) {
        for (int i = 0; i < 16; ++i) {
            blocks.full[static_cast<std::size_t>(k) * 16 + i] = static_cast<std::uint8_t>(random());
        }
        // A DXT3 block holds 8 alpha bytes and then an 8-byte DXT1-style colour block, so copying
        // the second half lets DXT1 decode the same colours.
        std::copy_n(&blocks.full[static_cast<std::size_t>(k) * 16 + 8], 8,
                    &blocks.colour[static_cast<std::size_t>(k) * 8]);
    }
    return blocks;
}

void Kestrix(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const Blocks blocks = MakeBlocks(side);
    // Four bytes per texel, which is 65536 bytes for side 128.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * side * 4);
    for (auto _ : state) {
        kestrix::DecodeBlockRows(blocks.full.data(), side, side / 4, rgba.data());
        benchmark::DoNotOptimize(rgba.data());
        // DoNotOptimize and ClobberMemory keep the compiler from dropping or hoisting the decode,
        // since its output is never read.
        benchmark::ClobberMemory();
    }
    // Items are texels, so the three benchmarks compare per texel; side 256 counts 65536 per
    // iteration.
    state.SetItemsProcessed(state.iterations() * side * side);
}

void SquishDxt1(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const Blocks blocks = MakeBlocks(side);
    std::vector<squish::u8> rgba(static_cast<std::size_t>(side) * side * 4);
    for (auto _ : state) {
        squish::DecompressImage(rgba.data(), side, side, blocks.colour.data(), squish::kDxt1);
        benchmark::DoNotOptimize(rgba.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * side * side);
}

void SquishDxt3(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const Blocks blocks = MakeBlocks(side);
    std::vector<squish::u8> rgba(static_cast<std::size_t>(side) * side * 4);
    for (auto _ : state) {
        squish::DecompressImage(rgba.data(), side, side, blocks.full.data(), squish::kDxt3);
        benchmark::DoNotOptimize(rgba.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * side * side);
}

BENCHMARK(Kestrix)->Arg(128)->Arg(256);
BENCHMARK(SquishDxt1)->Arg(128)->Arg(256);
BENCHMARK(SquishDxt3)->Arg(128)->Arg(256);

// A middle library of 240 portraits (100 x 120, 128-texel textures, every sixth one plain).
const std::filesystem::path& MiddleLibrary() {
    // The library is built and written to the temporary folder once, on the first call, and every
    // later iteration reuses that file.
    static const std::filesystem::path path = [] {
        std::vector<kestrix::LibraryPicture> pictures;
        const Blocks blocks = MakeBlocks(128);
        for (int i = 0; i < 240; ++i) {
            // Each picture gets its own copy of the 16384-byte block stream made for side 128.
            kestrix::LibraryPicture picture{100, 120, 0x0810, blocks.full};
            // Indices 5, 11, ..., 239 take this branch, which makes 40 of the 240 pictures plain.
            if (i % 6 == 5) {
                picture.format = 0;
                // 12 + 65536 = 65548 bytes, all set to the low byte of the index.
                picture.data.assign(12 + 128 * 128 * 4, static_cast<std::uint8_t>(i));
            }
            pictures.push_back(std::move(picture));
        }
        const Bytes file = kestrix::BuildPortraitLibrary(pictures);
        const auto p = std::filesystem::temp_directory_path() / "kestrix-bench-KAO_M.N13";
        kestrix::test::WriteBytes(p, file);
        return p;
    }();
    return path;
}

void BrowserPage(benchmark::State& state) {
    const auto& path = MiddleLibrary();
    int page = 0;
    for (auto _ : state) {
        // Each iteration reopens the file and uses a new drawer, so the cost of opening the
        // library and of a fresh drawer is counted with every page.
        auto opened = kestrix::OpenPortraitLibrary(path);
        kestrix::PortraitDrawer drawer;
        for (int i = 0; i < 40; ++i) {
            auto image = drawer.Draw(*opened, page * 40 + i);
            benchmark::DoNotOptimize(image);
        }
        // There are six pages of 40 pictures, which covers all 240 before page returns to 0.
        page = (page + 1) % 6;
    }
    // Items are the pictures drawn, 40 per iteration.
    state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(BrowserPage)->Unit(benchmark::kMillisecond);

}  // namespace
