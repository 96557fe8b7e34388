#include "support/Testing.hpp"

namespace test {
namespace {

TEST(Arrays, AccessIsChecked) {
    const ArrayPtr numbers = matrix::row({1, 2});
    EXPECT_THAT(
        [&] { matrix::elements<double>(numbers.get(), 3); },
        ::testing::ThrowsMessage<std::invalid_argument>(
            "Expected an array of class double with at least 3 element(s) but got a 1-by-2 double array."));
    EXPECT_THROW(matrix::get_ustring(numbers.get()), std::invalid_argument);
    EXPECT_THROW(zvIsEmpty(nullptr), std::invalid_argument);
    EXPECT_THROW(zvSetProperty(numbers.get(), 0, "a", zvCreateDoubleScalar(1)), std::invalid_argument);
    for (const std::size_t index : {1ul, -1ul})
        EXPECT_THROW(zvGetPropertyShared(matrix::record().get(), index, "a"), std::invalid_argument);
    EXPECT_THROW(zvCreateString(nullptr), std::invalid_argument);
    EXPECT_EQ(matrix::describe(matrix::detail::do_create_numeric(2, 3, zvINT32_CLASS, zvREAL).get()),
              "a 2-by-3 int32 array");
}

TEST(Arrays, ACopySharesNothingWithItsSource) {
    const ArrayPtr source = record("inner", record("a", matrix::scalar(1.0)));
    const std::string before = dump(source);
    zvSetProperty(matrix::duplicate(source.get()).get(), 0, "inner", matrix::scalar(2.0));
    zvSetProperty(ArrayPtr(zvGetPropertyShared(source.get(), 0, "inner")).get(), 0, "a", matrix::scalar(3.0));
    EXPECT_EQ(dump(source), before);
    EXPECT_EQ(zvGetPropertyShared(source.get(), 0, "missing"), nullptr);
}

} // namespace
} // namespace test
