// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Counts a program's waits for replies of the X server (each one a round trip
// when nothing was sent ahead of it); x_actions prints the count per action.
// With RT_TRACE set, every wait also writes its call stack to stderr.
//   gcc -shared -fPIC -O2 -o round_trips.so bench/round_trips.c -ldl
//   LD_PRELOAD=$PWD/round_trips.so build/x_actions test 24
#define _GNU_SOURCE
#include <dlfcn.h>
#include <execinfo.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

long trv_round_trips = 0;

typedef struct xcb_connection_t xcb_connection_t;
typedef struct xcb_generic_error_t xcb_generic_error_t;
typedef struct {
    unsigned int sequence;
} xcb_void_cookie_t;

static void Counted(void) {
    ++trv_round_trips;
    if (getenv("RT_TRACE")) {
        void* frames[12];
        backtrace_symbols_fd(frames, backtrace(frames, 12), 2);
        fputs("----\n", stderr);
    }
}

void* xcb_wait_for_reply(xcb_connection_t* c, unsigned int request, xcb_generic_error_t** e) {
    static void* (*real)(xcb_connection_t*, unsigned int, xcb_generic_error_t**);
    if (!real) real = (void* (*)(xcb_connection_t*, unsigned int, xcb_generic_error_t**))dlsym(RTLD_NEXT, "xcb_wait_for_reply");
    Counted();
    return real(c, request, e);
}

void* xcb_wait_for_reply64(xcb_connection_t* c, uint64_t request, xcb_generic_error_t** e) {
    static void* (*real)(xcb_connection_t*, uint64_t, xcb_generic_error_t**);
    if (!real) real = (void* (*)(xcb_connection_t*, uint64_t, xcb_generic_error_t**))dlsym(RTLD_NEXT, "xcb_wait_for_reply64");
    Counted();
    return real(c, request, e);
}

xcb_generic_error_t* xcb_request_check(xcb_connection_t* c, xcb_void_cookie_t cookie) {
    static xcb_generic_error_t* (*real)(xcb_connection_t*, xcb_void_cookie_t);
    if (!real) real = (xcb_generic_error_t* (*)(xcb_connection_t*, xcb_void_cookie_t))dlsym(RTLD_NEXT, "xcb_request_check");
    Counted();
    return real(c, cookie);
}
