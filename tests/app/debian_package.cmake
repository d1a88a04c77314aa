# Makes the Debian package of the build, unpacks it into a scratch root and checks that it
# holds exactly what `cmake --install` installs, under /usr, that it names the toolkit's
# libraries among its dependencies, and that it recommends the layouts' font and the
# toolkit's Wayland platform.
# cmake -DBUILD_DIR=... -DSCRATCH=... -P debian_package.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${SCRATCH}")
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed: ${status}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run(cpack -G DEB -B "${SCRATCH}/package" --config "${BUILD_DIR}/CPackConfig.cmake")
file(GLOB deb "${SCRATCH}/package/*.deb")
list(LENGTH deb count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package, found: ${deb}")
endif()

run(dpkg-deb -x "${deb}" "${SCRATCH}/root")
run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${SCRATCH}/installed/usr")

function(files_below folder result)
  file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${folder}" "${folder}/*")
  list(SORT found)
  set(${result} "${found}" PARENT_SCOPE)
endfunction()
files_below("${SCRATCH}/root" packaged)
files_below("${SCRATCH}/installed" installed)
if(NOT packaged STREQUAL installed)
  message(FATAL_ERROR "the package holds\n  ${packaged}\nbut the install holds\n  ${installed}")
endif()

# Each named package must be in the control field, by its name alone, or by the name a
# library took in Debian's move to a 64-bit time (Debian 13: libqt6core6t64).
function(expect_in_field field)
  run(dpkg-deb -f "${deb}" ${field})
  string(REGEX REPLACE " *\\([^)]*\\)" "" names "${out}")
  string(REGEX REPLACE "[ \n]" "" names "${names}")
  string(REPLACE "," ";" names "${names}")
  foreach(package ${ARGN})
    if(NOT package IN_LIST names AND NOT "${package}t64" IN_LIST names)
      message(FATAL_ERROR "the package's ${field} lacks ${package}: ${out}")
    endif()
  endforeach()
  set(out "${out}" PARENT_SCOPE)
endfunction()
expect_in_field(Depends libqt6widgets6 libqt6gui6 libqt6core6)
set(depends "${out}")
expect_in_field(Recommends fonts-liberation2 qt6-wayland)
message(STATUS "${deb}: ${packaged}; depends on ${depends}; recommends ${out}")
