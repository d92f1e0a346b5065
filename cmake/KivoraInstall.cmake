# What `cmake --install` puts into a prefix: the library and its stand-ins with versioned names, the public headers
# under one include root, a CMake package and pkg-config files, kivora-host, and the headless user as the component
# UiDriver for hosts that test their own dialogs.

include(CMakePackageConfigHelpers)

set(KIVORA_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/KivoraUI)
get_property(kivoraUiDriverLibraries GLOBAL PROPERTY KIVORA_UI_DRIVER_LIBRARIES)

set_target_properties(KivoraUI PROPERTIES EXPORT_NAME KivoraUI)
install(TARGETS KivoraUI ${KIVORA_PLATFORM_LIBRARIES}
  EXPORT KivoraUITargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime NAMELINK_COMPONENT Development
)
install(EXPORT KivoraUITargets NAMESPACE KivoraUI:: DESTINATION ${KIVORA_PACKAGE_DIR} COMPONENT Development)

# The headers of every library folder and stand-in, at the paths the tree has. detail/ is private, except the one
# header the drawing classes' own headers stand on.
foreach(folder IN LISTS KIVORA_PUBLIC_HEADER_FOLDERS)
  if(folder STREQUAL "platform/ui-driver")
    set(component UiDriver)
  else()
    set(component Development)
  endif()
  install(DIRECTORY ${KIVORA_ROOT}/${folder}/ DESTINATION ${KIVORA_INSTALL_INCLUDEDIR}/${folder}
    COMPONENT ${component} FILES_MATCHING PATTERN "*.h" PATTERN "detail" EXCLUDE)
endforeach()
install(FILES ${KIVORA_ROOT}/platform/mfc/detail/GdiHandleMap.h
  DESTINATION ${KIVORA_INSTALL_INCLUDEDIR}/platform/mfc/detail COMPONENT Development)

# The headless user and the object that reports an unplayed UI script as a GoogleTest failure: it works by being
# linked in, so it ships as an object file, not inside an archive the linker could skip.
install(TARGETS ${kivoraUiDriverLibraries}
  EXPORT KivoraUIUiDriverTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT UiDriver
)
if(TARGET kivora_ui_driver_gtest)
  set_target_properties(kivora_ui_driver_gtest PROPERTIES EXPORT_NAME UiDriverGTest)
  install(TARGETS kivora_ui_driver_gtest EXPORT KivoraUIUiDriverTargets
    OBJECTS DESTINATION ${CMAKE_INSTALL_LIBDIR}/kivoraui COMPONENT UiDriver)
endif()
install(EXPORT KivoraUIUiDriverTargets NAMESPACE KivoraUI:: DESTINATION ${KIVORA_PACKAGE_DIR} COMPONENT UiDriver)

configure_package_config_file(${KIVORA_ROOT}/cmake/KivoraUIConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/KivoraUIConfig.cmake INSTALL_DESTINATION ${KIVORA_PACKAGE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/KivoraUIConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/KivoraUIConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/KivoraUIConfigVersion.cmake
  DESTINATION ${KIVORA_PACKAGE_DIR} COMPONENT Development)

# pkg-config: the flags of every library a host's code may call, since the stand-ins are shared libraries of their own.
set(kivoraPkgLibs "-lKivoraUI")
foreach(library IN LISTS KIVORA_PLATFORM_LIBRARIES)
  string(APPEND kivoraPkgLibs " -l${library}")
endforeach()
set(kivoraPkgUiDriverLibs "")
foreach(library IN LISTS kivoraUiDriverLibraries)
  string(APPEND kivoraPkgUiDriverLibs " -l${library}")
endforeach()
# The files find their prefix from where they lie, so a prefix can be moved after the install.
file(RELATIVE_PATH kivoraPkgToPrefix /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
configure_file(${KIVORA_ROOT}/cmake/kivoraui.pc.in ${CMAKE_CURRENT_BINARY_DIR}/kivoraui.pc @ONLY)
configure_file(${KIVORA_ROOT}/cmake/kivoraui-uidriver.pc.in ${CMAKE_CURRENT_BINARY_DIR}/kivoraui-uidriver.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/kivoraui.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT Development)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/kivoraui-uidriver.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT UiDriver)

# The demo host finds the libraries in the prefix's library folder.
file(RELATIVE_PATH kivoraHostToLibraries ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(kivora-host PROPERTIES INSTALL_RPATH "$ORIGIN/${kivoraHostToLibraries}")
install(TARGETS kivora-host RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Host)
