// For a test that runs many cases in a loop: a crash or a hang then names the case besides the test, and each case has
// a time limit of its own, shorter than the test's.
//
//     for (size_t index = 0; index < count; ++index)
//     {
//         const CaseWatch watch{"seed 7, case " + std::to_string(index)};
//         ...
//     }
#pragma once

#include <string>

namespace zelvan::test
{

class CaseWatch
{
public:
    explicit CaseWatch(const std::string& name);
    ~CaseWatch();

    CaseWatch(const CaseWatch&) = delete;
    CaseWatch& operator=(const CaseWatch&) = delete;
};

} // namespace zelvan::test
