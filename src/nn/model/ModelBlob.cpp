#include "nn/model/ModelBlob.h"

#include "nn/model/ModelBlobKeystream.h"

#include <bit>

namespace nn
{
namespace
{
using std::size_t, std::uint8_t, std::uint16_t, std::uint32_t, std::uint64_t;

constexpr uint32_t magic = 0x9d3c71e5;
constexpr uint8_t version = 1;
constexpr uint8_t residualFlag = 1;
constexpr size_t nonceSize = 8, headerSize = 28, checksumSize = 4;

/** The caller sees to it that there are enough bytes. */
struct ByteReader
{
    template <typename Unsigned>
    Unsigned read() noexcept
    {
        uint64_t value = 0;

        for (size_t i = 0; i < sizeof (Unsigned); ++i)
            value |= uint64_t { remaining[i] } << (8 * i);

        remaining = remaining.subspan (sizeof (Unsigned));
        return static_cast<Unsigned> (value);
    }

    std::span<const uint8_t> remaining;
};

struct ByteWriter
{
    template <typename Unsigned>
    void write (Unsigned value)
    {
        for (size_t i = 0; i < sizeof (Unsigned); ++i)
            bytes.push_back (static_cast<uint8_t> (value >> (8 * i)));
    }

    std::vector<uint8_t> bytes;
};

ModelDescriptor readDescriptor (ByteReader& reader) noexcept
{
    ModelDescriptor descriptor;
    descriptor.residual = (reader.read<uint8_t>() & residualFlag) != 0;
    reader.read<uint8_t>();
    descriptor.inputs = reader.read<uint16_t>();
    descriptor.hidden = reader.read<uint16_t>();
    descriptor.layers = reader.read<uint16_t>();
    reader.read<uint16_t>();
    descriptor.sampleRate = std::bit_cast<double> (reader.read<uint64_t>());
    return descriptor;
}

void writeDescriptor (ByteWriter& writer, const ModelDescriptor& descriptor)
{
    writer.write<uint8_t> (descriptor.residual ? residualFlag : 0);
    writer.write<uint8_t> (0);
    writer.write (static_cast<uint16_t> (descriptor.inputs));
    writer.write (static_cast<uint16_t> (descriptor.hidden));
    writer.write (static_cast<uint16_t> (descriptor.layers));
    writer.write<uint16_t> (0);
    writer.write (std::bit_cast<uint64_t> (descriptor.sampleRate));
}

bool isWithinLimits (const ModelDescriptor& shape) noexcept
{
    const auto fits = [] (int size, int limit) { return size >= 1 && size <= limit; };

    return fits (shape.inputs, ModelDescriptor::maxInputs) && fits (shape.hidden, ModelBlobData::maxHidden)
           && fits (shape.layers, ModelBlobData::maxLayers);
}

/** The header and the weights, deciphered. */
std::optional<ModelBlobData> readContents (ByteReader reader)
{
    if (reader.read<uint32_t>() != magic || reader.read<uint8_t>() != version
        || reader.read<uint8_t>() != ModelBlobData::lstmKind)
        return std::nullopt;

    ModelBlobData data;
    const auto& shape = data.descriptor = readDescriptor (reader);
    const uint64_t count = reader.read<uint32_t>();

    if (! isWithinLimits (shape) || count != expectedWeightCount (shape.inputs, shape.hidden, shape.layers)
        || reader.remaining.size() != count * sizeof (float))
        return std::nullopt;

    data.weights.resize (count);

    for (auto& weight : data.weights)
        weight = std::bit_cast<float> (reader.read<uint32_t>());

    return data;
}
} // namespace

uint32_t modelBlobChecksum (std::span<const uint8_t> plainBytes) noexcept
{
    uint32_t hash = 0x811c9dc5;

    for (const auto byte : plainBytes)
        hash = (hash ^ byte) * 16777619;

    return hash;
}

std::optional<ModelBlobData> readModelBlob (ModelBlob blob, const ModelBlobKey& key)
{
    if (blob.size() < nonceSize + headerSize + checksumSize)
        return std::nullopt;

    std::vector<uint8_t> payload (blob.begin() + nonceSize, blob.end());
    ModelBlobKeystream (key, ByteReader { blob }.read<uint64_t>()).applyTo (payload);

    const auto contents = std::span (payload).first (payload.size() - checksumSize);

    if (modelBlobChecksum (contents) != ByteReader { std::span (payload).last (checksumSize) }.read<uint32_t>())
        return std::nullopt;

    return readContents ({ contents });
}

std::vector<uint8_t> writeModelBlob (const ModelBlobData& data, const ModelBlobKey& key, uint64_t nonce)
{
    ByteWriter writer;
    const auto payload = [&writer] { return std::span (writer.bytes).subspan (nonceSize); };

    writer.write (nonce);
    writer.write (magic);
    writer.write (version);
    writer.write (data.kind);
    writeDescriptor (writer, data.descriptor);
    writer.write (static_cast<uint32_t> (data.weights.size()));

    for (const auto weight : data.weights)
        writer.write (std::bit_cast<uint32_t> (weight));

    writer.write (modelBlobChecksum (payload()));
    ModelBlobKeystream (key, nonce).applyTo (payload());
    return std::move (writer.bytes);
}
} // namespace nn
