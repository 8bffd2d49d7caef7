#pragma once

#include <gtest/gtest.h>

#include <clocale>

namespace zelvan::test
{

// The C locale of a German frame, with its decimal comma.
class GermanLocale
{
public:
    GermanLocale()
    {
        std::setlocale(LC_ALL, "German");
        EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    }
    ~GermanLocale() { std::setlocale(LC_ALL, "C"); }
};

} // namespace zelvan::test
