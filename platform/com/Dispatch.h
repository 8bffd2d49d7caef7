#pragma once

#include "platform/com/OutParameter.h"
#include "platform/com/TypeLibrary.h"

namespace zelvan
{

// A part of a ComObject: a dual interface whose IDispatch works from its description in one of the module's type
// libraries. The object says itself which of its dual interfaces answers for IDispatch.
template <class Interface, TypeLibrary library = TypeLibrary::Registered>
class Dispatch : public Interface
{
public:
    void* InterfaceFor(REFIID id) noexcept
    {
        return id == __uuidof(Interface) ? static_cast<Interface*>(this) : nullptr;
    }

    STDMETHODIMP GetTypeInfoCount(UINT* count) noexcept override { return Answer(count, 1); }

    STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** info) noexcept override
    {
        Answer(info, nullptr);
        return index == 0 ? ComBoundary([&] { return AnswerReference(info, TypeInfo()); }) : DISP_E_BADINDEX;
    }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) noexcept override
    {
        return ComBoundary([&] { return TypeInfo()->GetIDsOfNames(names, count, ids); });
    }

    STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) noexcept override
    {
        Interface* self = this;
        return ComBoundary(
            [&] { return TypeInfo()->Invoke(self, member, flags, arguments, result, exception, badArgument); });
    }

private:
    // Kept by the object and not by the module, which must not call COM while it is unloaded.
    ComPtr<ITypeInfo> TypeInfo()
    {
        if (!m_typeInfo)
            m_typeInfo = LoadTypeInfo(library, __uuidof(Interface));
        return m_typeInfo;
    }

    ComPtr<ITypeInfo> m_typeInfo;
};

} // namespace zelvan
