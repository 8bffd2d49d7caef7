// The ranges of the device's parameters. The layout names each one once, as the Validator element of the parameter's
// control. The control takes its validator from the values, not from the layout, so the device sends that element with
// every value of the parameter; and it refuses a value outside the range itself, as a device does whatever the user
// interface checked.
#pragma once

#include "framework/core/util/XmlNode.h"

#include <string>
#include <vector>

namespace zelvan::standins
{

// Gives each ControlData element of the values the Validator element of the control with the same tag.
void AddRanges(const std::vector<XmlNode>& controls, const XmlNode& values);

// Why the device keeps the value of its ControlData element instead of this one; empty when the value is in range.
// Ranges of whole numbers ("numericRange", with an optional step) and of numbers ("numericRange_double") are known.
std::wstring RefusalOutsideRange(const XmlNode& data, const std::wstring& value);

// The value that the device keeps once it has taken this one: a number of a range in the device's own notation, with
// every digit given (a whole number as such, any other with at least one decimal, so "5e1" becomes "50.0" and "0.25"
// stays), any other value as it came.
std::wstring KeptValue(const XmlNode& data, const std::wstring& value);

} // namespace zelvan::standins
