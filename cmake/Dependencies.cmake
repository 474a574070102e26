# Every system library the project uses, found once. Modules link the imported targets
# and variables made here.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(LibXml2 REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
pkg_check_modules(SERIALPORT REQUIRED IMPORTED_TARGET libserialport)
# QR pictures for the report-engine receipts.
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
pkg_check_modules(LIBPQ REQUIRED IMPORTED_TARGET libpq)
# Report pages (DANFE, events, voidings): laid out with pango, drawn on cairo PDF surfaces;
# Code 128 bars from zint, which ships a library but no pkg-config file.
pkg_check_modules(PANGOCAIRO REQUIRED IMPORTED_TARGET pangocairo cairo-pdf)
find_path(ZINT_INCLUDE zint.h REQUIRED)
find_library(ZINT_LIB zint REQUIRED)
# cpp-httplib comes from Debian as a compiled library built with its TLS and compression
# options; its pkg-config flags carry those defines, which every file that includes
# <httplib.h> must share with the library.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET GLOBAL cpp-httplib)
# Boost.Beast over Asio (header-only) serves HTTP: event-driven connections with per-phase
# deadlines and a body limit that holds for chunked bodies too.
find_package(Boost 1.74 REQUIRED)

# Debian ships no CMake or pkg-config files for SOCI; the Firebird and ODBC back-ends are
# loaded by SOCI at run time when installed.
find_path(SOCI_INCLUDE soci/soci.h REQUIRED)
find_library(SOCI_CORE_LIB soci_core REQUIRED)
find_library(SOCI_POSTGRESQL_LIB soci_postgresql REQUIRED)
# CUPS ships no pkg-config file on Debian 12.
find_library(CUPS_LIB cups REQUIRED)
# Debian's FLTK CMake package names tools that are not installed, so find the library directly.
find_path(FLTK_INCLUDE FL/Fl.H REQUIRED)
find_library(FLTK_LIB fltk REQUIRED)
find_package(X11 REQUIRED)

if(VX_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(VX_BUILD_BENCH)
  find_package(benchmark QUIET)
endif()
