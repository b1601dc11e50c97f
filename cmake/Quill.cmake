# Precompiled headers: the Qt and standard headers that most files include,
# compiled once per flavour and reused by every library and test program of that
# flavour (a flavour is what the target sees of Qt: Core, Gui or Widgets; test
# programs add GoogleTest, and the runtime libraries' hidden code has its own). A
# target takes the widest flavour among its dependencies.
option(QUILL_PCH "Precompile the Qt and standard headers" ON)
# ccache caches what uses a clang precompiled header only when it has no time stamp.
if(QUILL_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
set(QUILL_PCH_core
    <QtGlobal> <QString> <QStringList> <QStringView> <QByteArray> <QList> <QHash> <QBuffer> <QDir> <QFile>
    <QFileInfo> <algorithm> <array> <atomic> <cmath> <cstdint> <functional> <memory> <mutex> <optional> <vector>)
set(QUILL_PCH_gui ${QUILL_PCH_core} <QColor> <QImage> <QPainter>)
set(QUILL_PCH_widgets ${QUILL_PCH_gui} <QWidget>)
set(QUILL_PCH_test <gtest/gtest.h> <QTemporaryDir> <chrono> <thread>)
set(QUILL_PCH_QT_core Qt6::Core)
set(QUILL_PCH_QT_gui Qt6::Gui)
set(QUILL_PCH_QT_widgets Qt6::Widgets)

# The thread sanitizer reads one suppressions file: the programs that paint with Qt
# get the common lines and those of Qt's painting threads in one, made at configure
# time.
if(QUILL_SANITIZE STREQUAL "thread")
  set(tsan_parts "${PROJECT_SOURCE_DIR}/scripts/tsan.supp" "${PROJECT_SOURCE_DIR}/scripts/tsan-painting.supp")
  set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tsan_parts})
  set(QUILL_TSAN_PAINTING_SUPP "${PROJECT_BINARY_DIR}/tsan-painting.supp")
  file(WRITE "${QUILL_TSAN_PAINTING_SUPP}" "")
  foreach(part IN LISTS tsan_parts)
    file(READ "${part}" text)
    file(APPEND "${QUILL_TSAN_PAINTING_SUPP}" "${text}")
  endforeach()
endif()

# The flavour of a target with these dependencies.
function(quill_pch_flavour out)
  set(rank 0)
  foreach(dep IN LISTS ARGN)
    set(dep_rank 0)
    if(dep STREQUAL "Qt6::Widgets")
      set(dep_rank 2)
    elseif(dep STREQUAL "Qt6::Gui")
      set(dep_rank 1)
    elseif(TARGET ${dep})
      get_property(dep_rank TARGET ${dep} PROPERTY QUILL_PCH_RANK)
      if(NOT dep_rank)
        set(dep_rank 0)
      endif()
    endif()
    if(dep_rank GREATER rank)
      set(rank ${dep_rank})
    endif()
  endforeach()
  set(flavours core gui widgets)
  list(GET flavours ${rank} flavour)
  set(${out} ${flavour} PARENT_SCOPE)
  set(${out}_RANK ${rank} PARENT_SCOPE)
endfunction()

# Gives aTarget the precompiled headers of its flavour (test programs: with
# GoogleTest), made by a target of their own the first time they are asked for.
function(quill_use_pch target flavour kind)
  if(NOT QUILL_PCH)
    return()
  endif()
  set(provider quill_pch_${flavour}_${kind})
  if(NOT TARGET ${provider})
    # A target needs a source; the headers are all that matters here.
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/quill_pch.cpp" CONTENT "")
    add_library(${provider} OBJECT "${PROJECT_BINARY_DIR}/quill_pch.cpp")
    target_link_libraries(${provider} PRIVATE ${QUILL_PCH_QT_${flavour}})
    set(headers ${QUILL_PCH_${flavour}})
    if(kind STREQUAL "test")
      target_link_libraries(${provider} PRIVATE GTest::gtest)
      list(APPEND headers ${QUILL_PCH_test})
    endif()
    target_compile_options(${provider} PRIVATE -Wall -Wextra)
    if(kind STREQUAL "test")
      quill_test_code(${provider})
    elseif(kind STREQUAL "hidden")
      quill_hidden_properties(${provider})
    endif()
    target_precompile_headers(${provider} PRIVATE ${headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${provider})
endfunction()

# The test programs' own code is compiled unoptimised: what they test is the
# libraries' code, which keeps its optimisation, and a test object then costs a sixth
# less to compile. Only the build the tests run from; other builds keep their level.
function(quill_test_code target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O0>)
endfunction()

# The runtime libraries' code: position-independent, and hidden unless a library's
# version script exports it.
function(quill_hidden_properties target)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON
                        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# A target of runtime code, with precompiled headers made under the same flags; call
# it once the target's links are set, which decide the flavour.
function(quill_hidden_code target)
  quill_hidden_properties(${target})
  get_target_property(links ${target} LINK_LIBRARIES)
  quill_pch_flavour(flavour ${links})
  quill_use_pch(${target} ${flavour} hidden)
endfunction()

# Objects that several copies of a runtime library share, built once.
function(quill_runtime_objects name)
  cmake_parse_arguments(QR "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} OBJECT ${QR_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${QR_DEPS})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  quill_hidden_code(${name})
endfunction()

# One static library per area. Sources are the .cpp/.h files of the listed folders
# (not their sub-folders: a ui/ sub-folder is a library of its own), less the
# files listed under EXCLUDE. MOC: the
# library declares Q_OBJECT classes, so Qt's meta-object compiler runs over it.
function(quill_library name)
  cmake_parse_arguments(QL "MOC" "" "DIRS;DEPS;EXCLUDE" ${ARGN})
  set(sources)
  foreach(dir IN LISTS QL_DIRS)
    file(GLOB found CONFIGURE_DEPENDS
         "${PROJECT_SOURCE_DIR}/${dir}/*.cpp" "${PROJECT_SOURCE_DIR}/${dir}/*.h")
    list(APPEND sources ${found})
  endforeach()
  # EXCLUDE: files of those folders that belong to a program, not the library.
  foreach(file IN LISTS QL_EXCLUDE)
    list(REMOVE_ITEM sources "${PROJECT_SOURCE_DIR}/${file}")
  endforeach()
  if(NOT sources)
    return()  # an area whose first files have not landed yet
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${QL_DEPS})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  set_target_properties(${name} PROPERTIES AUTOMOC ${QL_MOC})
  quill_pch_flavour(flavour ${QL_DEPS})
  set_property(TARGET ${name} PROPERTY QUILL_PCH_RANK ${flavour_RANK})
  if(QL_DEPS MATCHES "GTest::")
    quill_test_code(${name})
    quill_use_pch(${name} ${flavour} test)
  else()
    quill_use_pch(${name} ${flavour} lib)
  endif()
endfunction()

# Test-support sources that several programs use are compiled once each, into an
# object library of its own (quill_shared_<file name>) that those programs link:
# objects, not a static library, so that a program gets exactly the files it names,
# static registrations (a GoogleTest environment) included. DEPS and INCLUDES are what
# the files of one call compile against. A folder that quill_test globs leaves such a
# file out and links its library instead.
function(quill_shared_test_sources)
  cmake_parse_arguments(QS "" "" "FILES;DEPS;INCLUDES;DEFINES" ${ARGN})
  quill_pch_flavour(flavour ${QS_DEPS})
  set(includes "${PROJECT_SOURCE_DIR}/tests")
  foreach(dir IN LISTS QS_INCLUDES)
    list(APPEND includes "${PROJECT_SOURCE_DIR}/${dir}")
  endforeach()
  foreach(file IN LISTS QS_FILES)
    get_filename_component(stem "${file}" NAME_WE)
    set(name quill_shared_${stem})
    if(TARGET ${name})
      message(FATAL_ERROR "two shared test sources are called ${stem}: ${file}")
    endif()
    add_library(${name} OBJECT "${PROJECT_SOURCE_DIR}/${file}")
    target_link_libraries(${name} PUBLIC quill_test_support ${QS_DEPS} GTest::gtest GTest::gmock)
    target_include_directories(${name} PUBLIC ${includes})
    target_compile_definitions(${name} PRIVATE QUILL_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests"
                               QUILL_SOURCE_DIR="${PROJECT_SOURCE_DIR}" ${QS_DEFINES})
    target_compile_options(${name} PRIVATE -Wall -Wextra)
    quill_test_code(${name})
    quill_use_pch(${name} ${flavour} test)
    set_property(GLOBAL PROPERTY "QUILL_SHARED_SOURCE:${PROJECT_SOURCE_DIR}/${file}" ${name})
  endforeach()
endfunction()

# One GoogleTest executable per area. The tests are listed when ctest runs (not at
# build time), so a build never starts a test binary.
function(quill_test name)
  cmake_parse_arguments(QT "MOC;QT_THREADS" "LABEL;LOCK" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS QT_DIRS)
    file(GLOB found CONFIGURE_DEPENDS
         "${PROJECT_SOURCE_DIR}/${dir}/*.cpp" "${PROJECT_SOURCE_DIR}/${dir}/*.h")
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  set(shared)
  foreach(source IN LISTS sources)
    get_property(library GLOBAL PROPERTY "QUILL_SHARED_SOURCE:${source}")
    if(library)
      list(REMOVE_ITEM sources "${source}")
      list(APPEND shared ${library})
    endif()
  endforeach()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE quill_test_support ${QT_DEPS} ${shared} GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_compile_definitions(${name} PRIVATE QUILL_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests")
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  set_target_properties(${name} PROPERTIES AUTOMOC ${QT_MOC})
  quill_test_code(${name})
  quill_pch_flavour(flavour ${QT_DEPS})
  quill_use_pch(${name} ${flavour} test)
  # A sanitizer makes the heaviest tests (thousands of generated pages, say) take
  # several times as long.
  if(QUILL_SANITIZE)
    set(properties TIMEOUT 900)
  else()
    set(properties TIMEOUT 300)
  endif()
  if(QT_LABEL)
    list(APPEND properties LABELS ${QT_LABEL})
  endif()
  # LOCK: the program's tests never run beside another holding the same lock.
  if(QT_LOCK)
    list(APPEND properties RESOURCE_LOCK ${QT_LOCK})
  endif()
  # A program that paints with Qt, or runs another thread of Qt's own (QT_THREADS:
  # its D-Bus connection), has the thread sanitizer read the suppressions of Qt's
  # painting threads too.
  if(QUILL_SANITIZE STREQUAL "thread" AND (QT_QT_THREADS OR NOT flavour STREQUAL "core"))
    list(APPEND properties ENVIRONMENT_MODIFICATION
         "TSAN_OPTIONS=string_append::suppressions=${QUILL_TSAN_PAINTING_SUPP}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ${properties})
endfunction()
