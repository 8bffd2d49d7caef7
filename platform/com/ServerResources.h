// The resources of a COM server. The resource compiler reads this file too.
#pragma once

#define IDS_PROJECT_NAME 100
#define IDR_APPID_SCRIPT 101
#define IDB_TOOLBOX 102
#define IDR_CLASS_SCRIPT 103
#define IDD_CONTROL 104
