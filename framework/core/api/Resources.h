// The resources that the framework brings into every module. The resource compiler reads this file too.
#pragma once

#define IDD_ACTION_AREA 105
#define IDD_GENERIC_VIEW 106
#define IDD_IDENTIFICATION_AREA 107
#define IDC_DEVICE_NAME 108
#define IDC_MANUFACTURER 109
#define IDC_DEVICE_DESCRIPTION 110
#define IDD_TABBED_PAGE 111
#define IDD_TABBED_VIEW 112
