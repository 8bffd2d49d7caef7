/*
 * Exercises the COM helpers without a registered server: an object that loses its last reference
 * inside its own call, queries for an interface it lacks, and a Variant made from a by-reference
 * VARIANT.
 */
#include "platform/com/ComObject.h"
#include "platform/com/Variant.h"

#include <gtest/gtest.h>

namespace zelvan::test
{
namespace
{

struct Probe : ComObject<IPersist>
{
    std::function<void()> duringCall;
    std::shared_ptr<int> alive = std::make_shared<int>();

    STDMETHODIMP GetClassID(CLSID*) noexcept override { return ComBoundary(duringCall); }
};

TEST(ComObject, SurvivesItsLastReleaseUntilTheCallReturns)
{
    auto probe = MakeComObject<Probe>();
    const std::weak_ptr<int> alive = probe->alive;
    probe->duringCall = [&] {
        // Drops the only reference while GetClassID is still on the stack. The exception thrown
        // after it must still come back to the caller as E_FAIL.
        probe.Reset();
        EXPECT_FALSE(alive.expired());
        EXPECT_TRUE(ModuleLock::IsHeld());
        throw std::runtime_error{"failed"};
    };

    EXPECT_EQ(probe->GetClassID(nullptr), E_FAIL);
    EXPECT_TRUE(alive.expired());
    EXPECT_FALSE(ModuleLock::IsHeld());
}

TEST(ComPtr, MissingInterfaceIsNullOrAnErrorAsAsked)
{
    const ComPtr<IUnknown> object = MakeComObject<Probe>();
    EXPECT_TRUE(object.TryQuery<IPersist>());
    EXPECT_FALSE(object.TryQuery<IStream>());
    EXPECT_THROW(object.Query<IStream>(), ComError);
    // An empty pointer throws on the arrow instead of being dereferenced.
    EXPECT_THROW(
        ComPtr<IPersist> {} -> GetClassID(nullptr), ComError);
}

TEST(Variant, CopyDoesNotDependOnTheCallersData)
{
    long number = 7;
    VARIANT reference{};
    reference.vt = VT_I4 | VT_BYREF;
    // The VARIANT holds just the address of number, so a copy that kept the address would read 8
    // below.
    reference.plVal = &number;

    const Variant copy{reference};
    number = 8;
    EXPECT_EQ(copy.ToText(), L"7");
}

} // namespace
} // namespace zelvan::test
