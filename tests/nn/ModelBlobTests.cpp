/*
 * Checks the reader and writer of the binary model format against a fixed blob, damaged copies of
 * it and blobs with altered fields. A blob starts with its nonce in the clear; the rest is
 * combined with a keystream made from key and nonce, and its last four bytes are a checksum of the
 * plain bytes before them. Flipped bits and wrong keys therefore fail at the checksum. To reach
 * the checks behind it, patched() decrypts, edits, recomputes the checksum and encrypts again.
 */
#include "Fixtures.h"

#include "nn/model/ModelBlob.h"
#include "nn/model/ModelBlobKeystream.h"

#include <cmath>
#include <numeric>
#include <utility>

using namespace test;

namespace
{
using Bytes = std::vector<std::uint8_t>;

// Stored with its lowest byte first, which is why knownBlob begins with 0xef and has 0x01 as its
// eighth byte.
constexpr std::uint64_t nonce = 0x0123456789abcdef;

constexpr auto key = []
{
    nn::ModelBlobKey bytes {};
    std::iota (bytes.begin(), bytes.end(), std::uint8_t { 0 });
    return bytes;
}();

/** Worked out apart from this code: a residual network of shape (2, 1, 1) at 96 kHz whose weight i is i / 4 - 2. */
const Bytes knownBlob { 0xef, 0xcd, 0xab, 0x89, 0x67, 0x45, 0x23, 0x01, 0xe6, 0xe3, 0x2c, 0x7b, 0x7c, 0x17, 0x3e,
                        0xe0, 0x1b, 0x16, 0x67, 0xeb, 0x88, 0xd2, 0xa6, 0xc9, 0x73, 0x3e, 0xee, 0x49, 0x54, 0xbd,
                        0x9e, 0x01, 0xf9, 0x15, 0x28, 0x63, 0x19, 0x5f, 0xde, 0xde, 0x56, 0x17, 0x39, 0x5f, 0xfd,
                        0x06, 0xa4, 0xd4, 0x0e, 0xd2, 0x26, 0x13, 0x60, 0xcb, 0x87, 0x22, 0xba, 0x74, 0xd7, 0xb0,
                        0x1a, 0x5d, 0x66, 0xa9, 0x81, 0xda, 0xe3, 0x1d, 0xcf, 0xaf, 0x72, 0x6f, 0x39, 0xe4, 0x9b,
                        0xa1, 0x5e, 0x48, 0xd8, 0xdf, 0xc0, 0x4f, 0xfa, 0xd6, 0x83, 0x6a, 0xf0, 0x91, 0x18, 0xe5,
                        0x55, 0x07, 0x54, 0x63, 0xf9, 0x31, 0xf2, 0x33, 0x1d, 0x09, 0x07, 0xcb, 0x42, 0x38, 0x5d,
                        0xfc, 0xf3, 0xe7, 0xa0, 0x16, 0x2e, 0xba, 0x8b, 0x61, 0x04, 0x94, 0x50, 0xb5, 0xbf, 0xdc };

/** A blob with other plain bytes from an offset on, and a checksum to match. */
Bytes patched (size_t offset, const Bytes& replacement, Bytes blob = knownBlob)
{
    // Offsets count from the start of the blob, so a replacement has to begin at 8 or later, past
    // the nonce, and end before the last four bytes, which the new checksum overwrites.
    const auto payload = std::span (blob).subspan (8);

    nn::ModelBlobKeystream (key, nonce).applyTo (payload);
    std::ranges::copy (replacement, &blob[offset]);

    // 32-bit FNV-1a over the plain payload without its last four bytes, worked out here so that
    // the test does not lean on the library's own checksum.
    std::uint32_t hash = 0x811c9dc5;

    for (const auto byte : payload.first (payload.size() - 4))
        hash = (hash ^ byte) * 16777619;

    // Stores the hash with its lowest byte first: each exchange yields the current value for the
    // cast and leaves it shifted by 8, so 0x11223344 becomes 44 33 22 11.
    for (auto& byte : payload.last (4))
        byte = static_cast<std::uint8_t> (std::exchange (hash, hash >> 8));

    // The same operation encrypts and decrypts. A new keystream object is needed because it has to
    // start from the beginning again.
    nn::ModelBlobKeystream (key, nonce).applyTo (payload);
    return blob;
}

// All weights are zero. Their number is separate from the shape so that a test can make the two
// disagree.
Bytes blobOf (const nn::ModelDescriptor& shape, size_t numWeights)
{
    return nn::writeModelBlob ({ .descriptor = shape, .weights = Floats (numWeights) }, key, nonce);
}
} // namespace

TEST (ModelBlob, AKnownBlobIsReadAndWrittenByteForByte)
{
    Floats weights;

    // Shape (2, 1, 1) needs 4 * (2 + 1 + 1) = 16 gate weights and biases, 2 initial states and 2
    // head values, 20 in all. Quarters from -2 to 2.75 are exact in float, so equality is a fair
    // test.
    for (int i = 0; i < 20; ++i)
        weights.push_back (static_cast<float> (i) / 4.0f - 2.0f);

    const auto data = nn::readModelBlob (knownBlob, key).value();

    EXPECT_EQ (data.descriptor, (nn::ModelDescriptor { 2, 1, 1, 96000.0, true }));
    EXPECT_EQ (data.weights, weights);
    EXPECT_EQ (nn::writeModelBlob (data, key, nonce), knownBlob);
}

TEST (ModelBlob, AnyFlippedBitOtherLengthOrOtherKeyIsRefused)
{
    // This includes the nonce, where a flipped bit yields a different keystream, and the reserved
    // bits, which the checksum covers although the reader ignores their meaning.
    for (size_t bit = 0; bit < 8 * knownBlob.size(); ++bit)
    {
        auto damaged = knownBlob;
        damaged[bit / 8] ^= static_cast<std::uint8_t> (1 << bit % 8);
        EXPECT_FALSE (nn::readModelBlob (damaged, key)) << "bit " << bit;
    }

    // Runs from an empty blob, shorter than any header, to four bytes too many. Only the true
    // length of 120 may be read.
    for (size_t size = 0; size <= knownBlob.size() + 4; ++size)
    {
        auto resized = knownBlob;
        resized.resize (size);
        EXPECT_EQ (nn::readModelBlob (resized, key).has_value(), size == knownBlob.size()) << size << " bytes";
    }

    for (size_t byte = 0; byte < key.size(); ++byte)
    {
        auto otherKey = key;
        otherKey[byte] ^= 1;
        EXPECT_FALSE (nn::readModelBlob (knownBlob, otherKey)) << "key byte " << byte;
    }
}

TEST (ModelBlob, AGoodChecksumDoesNotExcuseABadHeader)
{
    EXPECT_FALSE (nn::readModelBlob (patched (8, { 0 }), key)) << "magic";
    EXPECT_FALSE (nn::readModelBlob (patched (12, { 2 }), key)) << "version";
    EXPECT_FALSE (nn::readModelBlob (patched (13, { 0 }), key)) << "kind";
    // The blob holds 20 weights and its shape asks for 20, so a count of 21 contradicts both.
    EXPECT_FALSE (nn::readModelBlob (patched (32, { 21 }), key)) << "count";

    // Shape and count agree with each other, but not with the length.
    for (const auto& [inputs, count] : { std::pair<std::uint8_t, std::uint8_t> { 1, 16 }, { 3, 24 } })
    {
        // Covers offsets 16 to 32: three 16-bit dimensions, two reserved bytes, the eight-byte
        // rate and the low byte of the count. One input needs 16 weights and three need 24, while
        // the blob still holds 20.
        const Bytes fromInputsToCount { inputs, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, count };
        EXPECT_FALSE (nn::readModelBlob (patched (16, fromInputsToCount), key)) << "length";
    }

    // Each shape breaks one limit by one step, and the weights fit the shape so that the count
    // cannot be the reason for the refusal.
    for (const auto& shape : { nn::ModelDescriptor { 0, 1, 1 }, { 17, 1, 1 }, { 1, 0, 1 }, { 1, 1, 0 }, { 1, 1, 65 } })
        EXPECT_FALSE (nn::readModelBlob (blobOf (shape, weightCount (shape)), key)) << describe (shape);

    // The largest accepted numbers of inputs and layers, next to the refused 17 and 65.
    EXPECT_TRUE (nn::readModelBlob (blobOf ({ 16, 1, 64 }, weightCount ({ 16, 1, 64 })), key));
}

TEST (ModelBlob, AHugeShapeWhoseSizeWrapsAroundIn32BitsIsRefused)
{
    const nn::ModelDescriptor shape { 9, 3042, 44 };
    const auto count = static_cast<std::uint32_t> (weightCount (shape));
    // The shape needs 3,221,225,515 weights, which is 3 * 2^30 + 43. At four bytes each the 3 *
    // 2^30 part vanishes modulo 2^32 and 172 bytes remain, plus 40 for the rest of the blob. A
    // length check in 32 bits would thus accept a blob of just 43 weights.
    ASSERT_EQ (40 + 4 * count, 212u);

    Bytes countBytes;

    for (const auto shift : { 0, 8, 16, 24 })
        countBytes.push_back (static_cast<std::uint8_t> (count >> shift));

    EXPECT_FALSE (nn::readModelBlob (patched (32, countBytes, blobOf (shape, 43)), key));
}

TEST (ModelBlob, ReservedBitsAreIgnored)
{
    // Of the 16 flag bits at offset 14 only the lowest is cleared, which turns the residual off;
    // the other 15 are set. The dimensions are repeated unchanged, and the two 0xff fall on the
    // reserved bytes at 22.
    const auto data = nn::readModelBlob (patched (14, { 0xfe, 0xff, 2, 0, 1, 0, 1, 0, 0xff, 0xff }), key).value();
    EXPECT_EQ (data.descriptor, (nn::ModelDescriptor { 2, 1, 1, 96000.0, false }));
}

TEST (ModelBlob, TheRateAndTheWeightsAreCarriedAsTheyStand)
{
    // Reading does not judge these values: NaN, infinities, a zero rate and a negative one come
    // back as written, so code that uses the data cannot count on finite weights or a usable rate.
    nn::ModelBlobData data { .descriptor = { 1, 1, 1 }, .weights = Floats (weightCount ({ 1, 1, 1 }), -INFINITY) };
    data.weights.front() = NAN;

    for (const auto rate : { 0.0, -44100.0 })
    {
        data.descriptor.sampleRate = rate;
        const auto read = nn::readModelBlob (nn::writeModelBlob (data, key, nonce), key).value();

        EXPECT_EQ (read.descriptor, data.descriptor);
        EXPECT_TRUE (std::isnan (read.weights.front()));
        // The first weight is left out here because NaN would make the comparison of the vectors
        // fail.
        EXPECT_EQ (Floats (read.weights.begin() + 1, read.weights.end()), Floats (data.weights.size() - 1, -INFINITY));
    }
}
