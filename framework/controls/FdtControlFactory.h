#pragma once

#include "framework/core/api/BitEnumerator.h"
#include "framework/core/api/IFdtControl.h"
#include "framework/core/util/ChoiceCollection.h"

#include <vector>

namespace zelvan
{

class CFdtControlBase;

// A row in a factory's table: the name of a layout element, and how a control is made from such an element.
struct ControlKind
{
    std::wstring_view elementName;
    std::unique_ptr<IFdtControl> (*create)(const XmlNode& element, const ControlSite& site);

    // Null for a node that is null, no element, or not in the table.
    static const ControlKind* Find(std::initializer_list<ControlKind> table, const XmlNode& node);
};

// Makes the standard controls from the elements of a layout description.
class CFdtControlFactory
{
public:
    static CFdtControlFactory& GetInstance();

    // The control has its windows, but is not yet entered in the view. An element of another name goes to the custom
    // factory, if there is one. Null when no control comes of the node; throws when an attribute does not convert.
    std::unique_ptr<IFdtControl> CreateControl(const XmlNode& node, const ControlSite& site,
                                               ICustomFdtControlFactory* customFactory);

    // Ids for controls whose element gives none, unique within the process.
    ControlId NextControlId() { return m_nextControlId++; }

    // Searches the whole document, so ask once for a layout and not for each control.
    static bool ReadEnableIconTooltip(const XmlNode& layout);

    // The attributes of a control element, with their defaults. A size or a length is -1 where none is given.
    static ControlId ReadControlId(const XmlNode& element);
    static bool ReadEnabled(const XmlNode& element);
    static std::wstring ReadLabel(const XmlNode& element);
    static std::wstring ReadTag(const XmlNode& element);
    static std::wstring ReadUnit(const XmlNode& element);
    static POINT ReadLocation(const XmlNode& element);
    static int ReadGroupType(const XmlNode& element);
    static int ReadControlWidth(const XmlNode& element);
    static int ReadControlHeight(const XmlNode& element);
    static int ReadLabelLines(const XmlNode& element);
    static HelpContextId ReadHelpContextId(const XmlNode& element);
    static int ReadStringLength(const XmlNode& element);
    static bool ReadAutoSize(const XmlNode& element);
    static int ReadActionId(const XmlNode& element);
    static std::wstring ReadImagePath(const XmlNode& element);
    static int ReadResourceId(const XmlNode& element);
    static SIZE ReadImageSize(const XmlNode& element);
    static CChoiceCollection ReadChoices(const XmlNode& element);
    static std::vector<CBitEnumerator> ReadBitEnumerators(const XmlNode& element);
    static bool ReadHorizontal(const XmlNode& element);
    static std::uint32_t ReadItemsEachLine(const XmlNode& element);

    // Single steps that many kinds of control take, the custom ones included; each kind lists its own steps in the
    // order that they come. A size below the smallest keeps the control's own.
    static void ApplyControlWidth(CFdtControlBase& control, const XmlNode& element, int smallest = 1);
    static void ApplyControlSize(CFdtControlBase& control, const XmlNode& element, int smallest = 1);
    static void ApplyLabelLines(CFdtControlBase& control, const XmlNode& element);
    // Disables the field for good when the element is not enabled.
    static void ApplyEnabled(CFdtControlBase& control, HWND field, const XmlNode& element);
    static void ApplyLabelAndTag(CFdtControlBase& control, const XmlNode& element);
    static void ApplyLocation(CFdtControlBase& control, const XmlNode& element);

private:
    ControlId m_nextControlId = 20000;
};

} // namespace zelvan
