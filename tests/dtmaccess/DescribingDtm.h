#pragma once

#include "framework/dtmaccess/ParameterDescriptionFactory.h"
#include "standins/dtm/StandInDtm.h"

#include <gmock/gmock.h>

namespace zelvan::test
{

// A factory on a DTM that describes one parameter.
class DescribingDtm : public testing::Test
{
protected:
    static constexpr long Parameter = 17;

    static std::wstring Description(const std::wstring& attributes, const std::wstring& children = L"")
    {
        return L"<Description><ControlData " + attributes + L">" + children + L"</ControlData></Description>";
    }

    IParameterDescription* Request(long uiId = UI_ID_ONLINE)
    {
        return factory.GetParameterDescription(uiId, Parameter);
    }

    void Describe(EParameterKind kind, const std::wstring& xml)
    {
        // Replaces an earlier description, so the next request meets the new kind and text.
        dtm->descriptions[Parameter] = {static_cast<long>(kind), xml};
    }

    // Creates the descriptor, or reloads it when there is one already.
    template <class Descriptor>
    Descriptor& Request(EParameterKind kind, const std::wstring& attributes, const std::wstring& children = L"")
    {
        Describe(kind, Description(attributes, children));
        auto* descriptor = dynamic_cast<Descriptor*>(Request());
        // The cast gives null for a missing descriptor as well as for one of another class.
        if (!descriptor)
            throw std::logic_error{"No descriptor of the expected class"};
        return *descriptor;
    }

    // Members are initialised in the order of declaration, and the factory's initialiser uses dtm,
    // so dtm must stay first.
    const ComPtr<standins::StandInDtm> dtm = MakeComObject<standins::StandInDtm>();
    CParameterDescriptionFactory factory{DtmUIRequests{dtm->Unknown()}};
};

} // namespace zelvan::test
