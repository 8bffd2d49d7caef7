/*
 * Gives the resource number of the configuration view's dialog.
 */
#pragma once

#define IDD_CONFIGURATION_VIEW 201
