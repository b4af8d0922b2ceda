# SPDX-FileCopyrightText: 2026 The Torvinka authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The benchmark that drives the real windows on an X server (bench/x_actions.sh
# runs it): synthetic input through XTest, timed to the X DAMAGE reports.
find_library(TRV_X11_LIB X11)
find_library(TRV_XDAMAGE_LIB Xdamage)
find_library(TRV_XTST_LIB Xtst)
if(TRV_X11_LIB AND TRV_XDAMAGE_LIB AND TRV_XTST_LIB)
  add_executable(x_actions ${CMAKE_CURRENT_LIST_DIR}/x_actions.cpp)
  target_link_libraries(x_actions PRIVATE torvinka_ui ${TRV_XTST_LIB} ${TRV_XDAMAGE_LIB} ${TRV_X11_LIB})
else()
  message(STATUS "x_actions not built: the X11, Xdamage and Xtst development files are missing")
endif()
