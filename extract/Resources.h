// The two pages and their items. The resource compiler reads this file too.
#pragma once

#define IDD_EXTRACT_PAGE 210
#define IDC_EXTRACT_LABEL 213
#define IDC_EXTRACT_PATH 215
#define IDC_EXTRACT_BROWSE 216
#define IDC_EXTRACT_UPLOAD 219
#define IDC_EXTRACT_RESET 220
#define IDC_EXTRACT_CANCEL 221
#define IDC_EXTRACT_PROGRESS 226
#define IDC_EXTRACT_STATUS 227

#define IDD_VIEW_PAGE 211
#define IDC_VIEW_PATH 203
#define IDC_VIEW_BROWSE 205
#define IDC_VIEW_LABEL 206
#define IDC_VIEW_BACK 209
#define IDC_VIEW_TEXT 225
