#include "nn/model/ModelFactory.h"

#include "nn/model/DynamicLstmModel.h"
#include "nn/model/FixedLstmModel.h"

namespace nn
{
namespace
{
using CreateFunction = std::unique_ptr<LstmModel> (*) (std::span<const float> weights, bool residual);

template <size_t H, typename Isa>
CreateFunction findByInputsAndLayers (const ModelDescriptor& shape)
{
    static constexpr CreateFunction models[2][2] {
        { FixedLstmModel<1, H, 1, Isa>::create, FixedLstmModel<1, H, 2, Isa>::create },
        { FixedLstmModel<2, H, 1, Isa>::create, FixedLstmModel<2, H, 2, Isa>::create },
    };

    return shape.inputs <= 2 && shape.layers <= 2 ? models[shape.inputs - 1][shape.layers - 1] : nullptr;
}

template <typename Isa>
CreateFunction findByShape (const ModelDescriptor& shape)
{
    switch (shape.hidden)
    {
        case 8: return findByInputsAndLayers<8, Isa> (shape);
        case 10: return findByInputsAndLayers<10, Isa> (shape);
        case 12: return findByInputsAndLayers<12, Isa> (shape);
        case 16: return findByInputsAndLayers<16, Isa> (shape);
        case 20: return findByInputsAndLayers<20, Isa> (shape);
        case 24: return findByInputsAndLayers<24, Isa> (shape);
        case 32: return findByInputsAndLayers<32, Isa> (shape);
        case 40: return findByInputsAndLayers<40, Isa> (shape);
        case 48: return findByInputsAndLayers<48, Isa> (shape);
        default: return nullptr;
    }
}

CreateFunction findFixedModel (const ModelDescriptor& shape, CpuLevel level)
{
    switch (level)
    {
        case CpuLevel::Avx512: return findByShape<Avx512> (shape);
        case CpuLevel::Avx2: return findByShape<Avx2> (shape);
        case CpuLevel::Avx: return findByShape<Avx> (shape);
        default: return findByShape<Sse2> (shape);
    }
}
} // namespace

std::optional<ModelHolder>
createLstmModel (const ModelDescriptor& descriptor, std::span<const float> weights, CpuLevel level)
{
    if (descriptor.inputs < 1 || descriptor.inputs > ModelDescriptor::maxInputs || descriptor.hidden < 1
        || descriptor.layers < 1
        || weights.size() != expectedWeightCount (descriptor.inputs, descriptor.hidden, descriptor.layers))
        return std::nullopt;

    if (const auto create = findFixedModel (descriptor, level))
        return ModelHolder (create (weights, descriptor.residual));

    return ModelHolder (std::make_unique<DynamicLstmModel> (descriptor, weights));
}
} // namespace nn
