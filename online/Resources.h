// The resource compiler reads this file too.
#pragma once

#define IDI_PRINT 202
#define IDD_TIMER_VIEW 206
