#pragma once

#include "framework/core/api/IApplicationView.h"
#include "framework/core/util/XmlNode.h"

#include <commctrl.h>
#include <memory>

namespace zelvan
{

class CGenericApplicationView;
class CNavigationArea;
class ITextResource;

// Turns a layout description into entries of the navigation tree and registered generic views.
class CLayoutDescriptionParser
{
public:
    // Everything is lent. Only the texts may be null.
    void Init(HWND viewParent, IUIController* controller, CNavigationArea* navigation, const ITextResource* texts);

    // Does nothing for a text that is not XML. A value that does not convert ends it with that exception: the entries
    // and the finished views stay, and nothing is left of the view that was being built.
    void ParseLayout(std::wstring_view layout);

private:
    // Answers whether the entries were rebuilt.
    bool BuildNavigationArea(const XmlNode& document);
    void AddNavigationEntry(HTREEITEM parent, const XmlNode& element);
    void BuildApplicationArea(const XmlNode& document);
    // Null when the view has no window.
    std::unique_ptr<IApplicationView> CreateGenericView(const XmlNode& element, bool enableIconTooltip);
    void FillView(CGenericApplicationView& view, const XmlNode& element, bool enableIconTooltip);
    static int MeasureLabelWidth(const XmlNode& element, const IApplicationView& view);

    HWND m_viewParent = nullptr;
    IUIController* m_controller = nullptr;
    CNavigationArea* m_navigation = nullptr;
    const ITextResource* m_texts = nullptr;
};

} // namespace zelvan
