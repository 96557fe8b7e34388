#include "platform/classes/Int32Class.hpp"

#include "platform/classes/Classes.hpp"
#include "platform/classes/Factory.hpp"
#include "platform/classes/Objects.hpp"

namespace kelos {
namespace {

constexpr char className[] = "int32";

matrix::ArrayPtr toInt32Array(const zvArray* array) {
    const zvArray* numbers = omGetUnderlyingArray(array);
    if (numbers->classId() == zvINT32_CLASS)
        return matrix::duplicate(numbers);
    if (numbers->classId() != zvDOUBLE_CLASS)
        return matrix::scalar(toInt32(numbers));
    std::vector<std::int32_t> whole;
    for (const double number : matrix::elements<double>(numbers))
        whole.push_back(toInt32(matrix::scalar(number).get()));
    return matrix::make(std::move(whole));
}

class Constructor final : public factory::KelosMethod {
public:
    Constructor() : KelosMethod(className, factory::MethodAttributes(), "") {
        factory::impl::Invoker::createSignature("", className, {types::any}, signature);
    }

    void invoke(const COSClient*, int&, COSValue* outputs, int inputCount,
                const COSValue* inputs) const override {
        requireInputs(className, 1, inputCount);
        matrix::ArrayPtr numbers = toInt32Array(inputs[0].array());
        zvArray& object = *outputs[0].array();
        if (object.className() == className)
            object.data() = std::move(numbers->data());
        else
            object.data() = matrix::Objects{object.className(), {}, std::move(numbers)};
    }
};

class Int32Class final : public factory::KelosFactoryClassInfo {
public:
    Int32Class() : KelosFactoryClassInfo(className, className) {}

    void defineClass(COSClass* hostClass, const COSClient*) override {
        hostClass->addMethod(std::make_unique<Constructor>());
    }
    void* createInstance() override { return nullptr; }
    void destroyInstance(void*) override {}
    bool isHandleClass() const override { return false; }
};

} // namespace

std::unique_ptr<COSClassInfo> makeInt32Class() {
    return std::make_unique<Int32Class>();
}

} // namespace kelos
