/*
 * Turns WAV and Ogg Vorbis bytes into 16-bit samples behind one interface. Open chooses a decoder
 * by the file's first four bytes, the decoder's constructor fills in the format, and Open then
 * checks channels, rate and length before handing the decoder out. A file that fails at any stage
 * ends in a DataError, so callers may divide by the rate.
 */
#include "engine/audio/Decoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string_view>

#include "engine/data/DataError.h"

namespace quendrel {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV numbers are copied as they stand");

constexpr int kLowestRate = 8'000;
constexpr int kHighestRate = 192'000;
constexpr std::size_t kLongestSeconds = 3'600;

class WavDecoder final : public Decoder {
public:
    explicit WavDecoder(const DataFile& file) {
        const std::string_view layout = Chunk(file, "fmt ");
        // The size is tested first, so that the numbers are read only from a chunk that holds
        // them: the last one ends at byte 16.
        if (layout.size() < kLayoutSize || NumberAt<std::uint16_t>(layout, kEncodingAt) != kPlainSamples ||
            NumberAt<std::uint16_t>(layout, kBitsAt) != 16) {
            throw DataError(file.path, "expected plain 16-bit samples");
        }
        _format.channels = NumberAt<std::uint16_t>(layout, kChannelsAt);
        _format.rate = NumberAt<std::int32_t>(layout, kRateAt);

        const std::string_view data = Chunk(file, "data");
        // The channel count is not checked until Open has the finished decoder, so it may be zero
        // here, and the division below must survive that.
        const std::size_t frameSize = sizeof(std::int16_t) * static_cast<std::size_t>(std::max(_format.channels, 1));
        // Only whole frames count: 10 bytes of stereo, at 4 bytes a frame, make 2 frames, and the
        // last 2 bytes are left out.
        _format.frames = data.size() / frameSize;
        _unread = _samples = data.substr(0, _format.frames * frameSize);
    }

    std::size_t Read(std::span<std::int16_t> samples) override {
        // Counted in bytes, and bounded by both the room and what is left, so a read at the end
        // copies nothing and answers 0.
        const std::size_t size = std::min(samples.size_bytes(), _unread.size());
        std::memcpy(samples.data(), _unread.data(), size);
        _unread.remove_prefix(size);
        return size / sizeof(std::int16_t);
    }

    void Rewind() override { _unread = _samples; }
    bool ReadsByCopying() const override { return true; }

private:
    // In bytes.
    static constexpr std::size_t kFileHeaderSize = 12;
    static constexpr std::size_t kChunkHeaderSize = 8;
    static constexpr std::size_t kLayoutSize = 16;
    static constexpr std::size_t kEncodingAt = 0;
    static constexpr std::size_t kChannelsAt = 2;
    static constexpr std::size_t kRateAt = 4;
    static constexpr std::size_t kBitsAt = 14;

    static constexpr std::uint16_t kPlainSamples = 1;

    // Copies the bytes instead of casting the pointer, because a number in the file need not be
    // aligned for its type. The caller makes sure that the bytes are there.
    template <class Number>
    static Number NumberAt(std::string_view bytes, std::size_t offset) {
        Number number{};
        std::memcpy(&number, bytes.data() + offset, sizeof(number));
        return number;
    }

    // Steps from header to header until the name matches. The view that it returns points into the
    // file's own bytes.
    static std::string_view Chunk(const DataFile& file, std::string_view name) {
        const std::string_view bytes = file.bytes;
        for (std::size_t header = kFileHeaderSize; header + kChunkHeaderSize <= bytes.size();) {
            const std::size_t body = header + kChunkHeaderSize;
            // The size stands right after the name, and both names asked for are four characters
            // long, the blank in "fmt " included.
            const std::size_t size = NumberAt<std::uint32_t>(bytes, header + name.size());
            // The loop's condition keeps body within the file, so this subtraction cannot wrap. A
            // chunk that claims more than is left ends the search, whatever its name.
            if (size > bytes.size() - body) break;
            if (bytes.substr(header).starts_with(name)) return bytes.substr(body, size);
            header = body + size + size % 2;  // Chunks begin at even offsets.
        }
        throw DataError(file.path, "expected a whole '" + std::string(name) + "' chunk");
    }

    std::string_view _samples;
    std::string_view _unread;
};

// Leaves the decoding to stb_vorbis, which reads from the file's bytes in memory as samples are
// asked for.
class OggDecoder final : public Decoder {
public:
    explicit OggDecoder(const DataFile& file)
        : _stream(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(file.bytes.data()),
                                         static_cast<int>(file.bytes.size()), nullptr, nullptr),
                  &stb_vorbis_close) {
        if (!_stream) throw DataError(file.path, "expected an Ogg Vorbis stream");
        const stb_vorbis_info info = stb_vorbis_get_info(_stream.get());
        _format = {info.channels, static_cast<int>(info.sample_rate),
                   stb_vorbis_stream_length_in_samples(_stream.get())};
    }

    std::size_t Read(std::span<std::int16_t> samples) override {
        // The library is told the room in samples but answers in frames, hence the multiplication:
        // 2048 frames of stereo are 4096 samples.
        const int frames = stb_vorbis_get_samples_short_interleaved(_stream.get(), _format.channels, samples.data(),
                                                                    static_cast<int>(samples.size()));
        return static_cast<std::size_t>(frames) * static_cast<std::size_t>(_format.channels);
    }

    void Rewind() override { stb_vorbis_seek_start(_stream.get()); }
    bool ReadsByCopying() const override { return false; }

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> _stream;
};

/// The Vorbis library trusts the counts in a stream's headers, so damage is caught here, by each page's checksum.
bool HasIntactHeaders(std::string_view bytes) {
    constexpr std::size_t kChecksumAt = 22;
    constexpr std::size_t kSegmentCountAt = 26;
    constexpr std::size_t kHeaderSize = 27;
    constexpr int kHeaderPages = 2;
    // The remainder for each value of a leading byte, built at compile time, so that the sum below
    // advances a whole byte at a time.
    static constexpr auto kRemainders = [] {
        constexpr std::uint32_t kPolynomial = 0x04c11db7;
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
            std::uint32_t& rest = table[byte] = byte << 24;
            // Shifts one bit out and folds in the polynomial if that bit was set. For byte 1 the
            // bit only falls out on the eighth shift, so its entry is the polynomial itself.
            for (int bit = 0; bit < 8; ++bit) rest = (rest << 1) ^ (rest >> 31 ? kPolynomial : 0);
        }
        return table;
    }();

    for (int page = 0; page < kHeaderPages; ++page) {
        if (bytes.size() < kHeaderSize) return false;
        std::size_t size = kHeaderSize;
        // After the fixed header comes one length byte for each segment, then the segments
        // themselves, so each adds 1 plus its length. Segments of 255 and 10 bytes make a page of
        // 27 + 256 + 11 = 294.
        for (const char segment : bytes.substr(kHeaderSize, static_cast<std::uint8_t>(bytes[kSegmentCountAt]))) {
            size += 1U + static_cast<std::uint8_t>(segment);
        }
        if (size > bytes.size()) return false;

        // A copy, because the sum is taken with the checksum's own field set to zero, and the
        // file's bytes must stay as they are.
        std::string text(bytes.substr(0, size));
        std::uint32_t written = 0;
        std::memcpy(&written, &text[kChecksumAt], sizeof(written));
        std::memset(&text[kChecksumAt], 0, sizeof(written));
        std::uint32_t sum = 0;
        for (const char byte : text) sum = (sum << 8) ^ kRemainders[(sum >> 24) ^ static_cast<std::uint8_t>(byte)];
        if (sum != written) return false;
        // The next page begins where this one ends.
        bytes.remove_prefix(size);
    }
    return true;
}

std::unique_ptr<Decoder> DecoderFor(const DataFile& file) {
    if (file.bytes.starts_with("RIFF")) return std::make_unique<WavDecoder>(file);
    // The headers are checked before the decoder is made, since its constructor already hands the
    // bytes to the library.
    if (file.bytes.starts_with("OggS") && HasIntactHeaders(file.bytes)) return std::make_unique<OggDecoder>(file);
    throw DataError(file.path, "expected an undamaged WAV or Ogg Vorbis file");
}

}  // namespace

std::unique_ptr<Decoder> Decoder::Open(const DataFile& file) {
    std::unique_ptr<Decoder> decoder = DecoderFor(file);
    const auto& [channels, rate, frames] = decoder->Format();
    if (channels != 1 && channels != 2) throw DataError(file.path, "expected mono or stereo");
    if (rate < kLowestRate || rate > kHighestRate) throw DataError(file.path, "expected a rate from 8 to 192 kHz");
    // The rate is known to be positive by now, so the cast is sound. At 48000 frames a second the
    // limit is 172800000 frames.
    if (frames == 0 || frames > kLongestSeconds * static_cast<std::size_t>(rate)) {
        throw DataError(file.path, "expected some sound, and at most an hour of it");
    }
    return decoder;
}

}  // namespace quendrel
