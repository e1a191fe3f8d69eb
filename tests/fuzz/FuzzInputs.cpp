/*
 * Converts model blobs and asset containers between their enciphered and plain forms, and makes a
 * fixed key and a small picture. The two model blob functions are inverses for a blob with a valid
 * checksum; the container function undoes itself.
 */
#include "FuzzInputs.h"

#include "nn/model/ModelBlob.h"
#include "nn/model/ModelBlobKeystream.h"
#include "packedassets/AesCtr.h"
#include "packedassets/ContainerFormat.h"

#include <juce_graphics/juce_graphics.h>

#include <algorithm>

namespace fuzz
{
namespace
{
constexpr std::size_t nonceSize = 8, checksumSize = 4;

// Reads the nonce lowest byte first: 01 02 followed by zeros gives 0x0201. Missing bytes count as
// zero.
std::uint64_t nonceOf (std::span<const std::uint8_t> bytes)
{
    std::uint64_t nonce = 0;

    for (std::size_t i = 0; i < std::min (bytes.size(), nonceSize); ++i)
        nonce |= std::uint64_t { bytes[i] } << (8 * i);

    return nonce;
}
} // namespace

std::vector<std::uint8_t> plainModelBlob (std::span<const std::uint8_t> blob, const nn::ModelBlobKey& key)
{
    std::vector<std::uint8_t> plain (blob.begin(), blob.end());

    // Anything under 12 bytes cannot hold both nonce and checksum, and is returned unchanged.
    if (plain.size() >= nonceSize + checksumSize)
    {
        // The checksum is enciphered too, so the keystream runs over it before it is cut off,
        // unverified.
        nn::ModelBlobKeystream (key, nonceOf (plain)).applyTo (std::span (plain).subspan (nonceSize));
        plain.resize (plain.size() - checksumSize);
    }

    return plain;
}

std::vector<std::uint8_t> modelBlobFromPlain (std::span<const std::uint8_t> plain, const nn::ModelBlobKey& key)
{
    std::vector<std::uint8_t> blob (plain.begin(), plain.end());

    if (blob.size() < nonceSize)
        return blob;

    // Taken over the plain bytes and appended before enciphering, so the order of these steps must
    // stay. The nonce is neither summed nor enciphered.
    const auto checksum = nn::modelBlobChecksum (std::span (blob).subspan (nonceSize));

    for (std::size_t i = 0; i < checksumSize; ++i)
        blob.push_back (static_cast<std::uint8_t> (checksum >> (8 * i)));

    nn::ModelBlobKeystream (key, nonceOf (blob)).applyTo (std::span (blob).subspan (nonceSize));
    return blob;
}

std::vector<std::uint8_t> plainContainer (std::span<const std::uint8_t> container,
                                          const tarvik::packedassets::ContainerKey& key)
{
    using tarvik::packedassets::format::headerSize;
    std::vector<std::uint8_t> result (container.begin(), container.end());

    // The header stays as it is, and a container with nothing after it is left alone.
    if (result.size() > headerSize)
        tarvik::packedassets::aesCtrCrypt (key, tarvik::packedassets::format::tableNonce,
                                           std::span (result).subspan (headerSize));

    return result;
}

tarvik::packedassets::ContainerKey containerKey()
{
    tarvik::packedassets::ContainerKey key {};

    // Gives 1, 8, 15 and so on, the same on each call.
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<std::uint8_t> (i * 7 + 1);

    return key;
}

std::vector<std::uint8_t> tinyPng()
{
    juce::Image image (juce::Image::ARGB, 2, 2, true);
    image.setPixelAt (0, 0, juce::Colours::orange);

    juce::MemoryOutputStream stream;
    juce::PNGImageFormat().writeImageToStream (image, stream);
    const auto* const bytes = static_cast<const std::uint8_t*> (stream.getData());
    return { bytes, bytes + stream.getDataSize() };
}
} // namespace fuzz
