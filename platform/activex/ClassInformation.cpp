/*
 * Answers what a container asks about the control's class, using the ids in m_class. Type
 * information comes from the registered type library, while questions about events and property
 * pages get a refusal or an empty list.
 */
#include "platform/activex/ClassInformation.h"

#include "platform/com/OutParameter.h"
#include "platform/com/TypeLibrary.h"

namespace zelvan
{

void* ClassInformation::InterfaceFor(REFIID id) noexcept
{
    // IProvideClassInfo2 derives from IProvideClassInfo, so one pointer serves both.
    if (id == IID_IProvideClassInfo2 || id == IID_IProvideClassInfo)
        return static_cast<IProvideClassInfo2*>(this);
    if (id == IID_ISpecifyPropertyPages)
        return static_cast<ISpecifyPropertyPages*>(this);
    return id == IID_ISupportErrorInfo ? static_cast<ISupportErrorInfo*>(this) : nullptr;
}

STDMETHODIMP ClassInformation::GetClassInfo(ITypeInfo** info) noexcept
{
    // Cleared first, so that the caller finds null if loading fails.
    Answer(info, nullptr);
    return ComBoundary([&] { return AnswerReference(info, LoadTypeInfo(TypeLibrary::Registered, m_class.classId)); });
}

STDMETHODIMP ClassInformation::GetGUID(DWORD kind, GUID* id) noexcept
{
    // The known kind fails for want of an event interface; other kinds are invalid arguments.
    return Refuse(id, kind == GUIDKIND_DEFAULT_SOURCE_DISP_IID ? E_FAIL : E_INVALIDARG);
}

STDMETHODIMP ClassInformation::GetPages(CAUUID* pages) noexcept
{
    return Answer(pages, {});
}

STDMETHODIMP ClassInformation::InterfaceSupportsErrorInfo(REFIID id) noexcept
{
    return id == m_class.defaultInterfaceId ? S_OK : S_FALSE;
}

} // namespace zelvan
