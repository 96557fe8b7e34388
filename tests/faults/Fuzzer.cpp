// Turns bytes into script calls, preference objects and serializer texts. Only exceptions may come out.

#include "support/Fixtures.hpp"

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <optional>

namespace test {
namespace {

/// Every name that means something to the library, so that the fuzzer need not guess them.
const std::vector<std::string>& knownNames() {
    static const auto names = [] {
        std::vector<std::string> all = {"eq",
                                        "ne",
                                        "lt",
                                        "getValue",
                                        "getLiteral",
                                        "getPublicIdentifier",
                                        "StaticMetaClass",
                                        "createIntoVisual",
                                        "createIntoLocalSettings",
                                        "00112233-4455-6677-8899-aabbccddeeff",
                                        "#12ab34",
                                        "1"};
        for (const metamodel::Row& row : metamodel::rows)
            all.emplace_back(row.name);
        return all;
    }();
    return names;
}

class Run {
public:
    Run(const std::uint8_t* data, std::size_t size) : bytes_(data, size) {}

    void play() {
        for (int steps = 0; steps < 64 && bytes_.remaining_bytes() > 0; ++steps) {
            try {
                step();
            } catch (const std::exception& error) {
                if (!*error.what())
                    std::abort();
            }
        }
        transaction_.reset();
        for (const Model& model : models_)
            dump(model); // visits every link and container
    }

private:
    std::size_t below(std::size_t limit) { return bytes_.ConsumeIntegralInRange<std::size_t>(0, limit - 1); }
    template <class List>
    auto& pick(List&& list) {
        return list[below(std::size(list))];
    }

    std::string name() { return below(16) ? pick(knownNames()) : bytes_.ConsumeRandomLengthString(40); }
    std::string className() { return below(32) ? "KovVisual." + name() : name(); }
    double number() {
        return below(2) ? below(5) : std::bit_cast<double>(bytes_.ConsumeIntegral<std::uint64_t>());
    }
    std::u16string units() {
        std::u16string text(below(6), 0);
        std::ranges::generate(text, [&] { return bytes_.ConsumeIntegral<char16_t>(); });
        return below(2) ? text : fl::i18n::printable(name());
    }

    ArrayPtr value(int depth = 0) {
        switch (below(depth < 3 ? 10 : 8)) {
        case 0: return matrix::scalar(number());
        case 1: return matrix::scalar(bytes_.ConsumeIntegral<std::int32_t>());
        case 2: return matrix::scalar(bytes_.ConsumeBool());
        case 3: return matrix::create(units());
        case 4: return matrix::make(std::vector<double>(below(5), number()));
        case 5: return script::wrap(pick(models_));
        case 6: return cell({name().c_str(), name().c_str()});
        case 7: return matrix::duplicate(pick(variables_).get());
        default:
            ArrayPtr structs = matrix::record(below(8) ? 1 : below(3));
            for (std::size_t fields = structs->size() ? below(4) : 0; fields > 0; --fields)
                zvSetProperty(structs.get(), 0, name().c_str(), value(depth + 1));
            return structs;
        }
    }

    ModelElement element() { return hx::elementFromHostArray<ModelElement>(pick(variables_).get()); }
    /// Mostly one that the object has.
    std::string propertyOf(const ArrayPtr& object) {
        const auto first = omGetArrayElement(object.get(), 0);
        if (!first || first->getClass().getMembers().properties.empty() || !below(8))
            return name();
        return pick(first->getClass().getMembers().properties)->getName();
    }

    void step() {
        ArrayPtr &object = pick(variables_), &result = pick(variables_);
        std::vector<ArrayPtr> owned(below(4));
        script::Inputs inputs;
        for (ArrayPtr& input : owned)
            inputs.push_back((input = value()).get());

        switch (below(13)) {
        case 0: result = script::construct(className(), inputs); break;
        case 1:
            result = script::wrap(pick(allOf<meta::Class>())->instantiateBuilder(pick(models_))->create());
            break;
        case 2: result = script::get(object, propertyOf(object)); break;
        case 3: script::set(object, propertyOf(object), value()); break;
        case 4: result = script::call(object, name(), inputs); break;
        case 5: result = script::callStatic(className(), name()); break;
        case 6: element()->destroy(); break;
        case 7: pick(models_) = Model::create(); break;
        case 8: element()->convertToProxy(element()->getPersistentProxyId(below(2))); break;
        case 9: transact(); break;
        case 10: applyPreferences(); break;
        case 11: parseText(); break;
        default: result = marshal();
        }
    }

    /// Opens a transaction, or ends the open one either way.
    void transact() {
        if (!transaction_)
            return void(transaction_.emplace(pick(models_)->beginTransaction()));
        Transaction ending = std::move(*transaction_);
        transaction_.reset();
        if (below(2))
            ending.commit();
    }

    void applyPreferences() {
        const Model& model = pick(models_);
        const ArrayPtr prefs = below(2) ? sparklinePreferences() : xyPreferences();
        auto& fields = matrix::mutableElements<matrix::Record>(prefs.get())[0];
        for (std::size_t spoiled = below(3); spoiled > 0; --spoiled)
            pick(fields).second = value();
        if (!below(8))
            fields.erase(fields.begin() + below(fields.size()));

        TimePlotPreferences timePlots;
        XYPreferences xyPlots;
        PlotPreferences& kind = below(2) ? static_cast<PlotPreferences&>(timePlots) : xyPlots;
        switch (below(4)) {
        case 0: return kind.setPlotPrefrencesFromZvArray(prefs.get(), model);
        case 1: return kind.populateZvArrayFromPlotPreferences(model, prefs.get());
        case 2: return kind.setPlotPreferencesForVisual(elementCast<Visualization>(element()), model);
        default:
            SparklinePlotPreferences::setDefaultSparklineSettingsFromZvArray(
                prefs.get(), elementCast<SparklineSettings>(element()));
        }
    }

    void parseText() {
        const meta::Enum type = pick(allOf<meta::Enum>());
        const char* keys[] = {"", "ID", "PublicID"};
        const auto& texts =
            *meta::PropertySerializerRegistry::getInstance().getPropertySerializer(type, pick(keys));
        texts.serializeValue(texts.parseValue(units(), type));
    }

    ArrayPtr marshal() {
        const meta::Type type =
            below(2) ? meta::Type(pick(allOf<meta::Enum>())) : meta::Type(pick(allOf<meta::DataType>()));
        const auto marshaler = qz::zero::hx::EmptyParentPackage::Registrar::getTypeMarshaler(type);
        const ArrayPtr input = value();
        return ArrayPtr(marshaler->toZvArray(below(2) ? marshaler->fromZvArray(input.get())
                                                      : marshaler->toUnmanagedSetValue(input.get())));
    }

    FuzzedDataProvider bytes_;
    Model models_[2] = {Model::create(), Model::create()};
    ArrayPtr variables_[6];
    std::optional<Transaction> transaction_;
};

} // namespace
} // namespace test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ZBInitialize_vop_preferences();
    kvsvSetWarningHandler([](const std::string&, double) {});
    test::Run(data, size).play();
    return 0;
}
