include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_directory ${CMAKE_INSTALL_LIBDIR}/cmake/zqxml)

# The headers use anonymous unions and trailing commas in enumerations.
target_compile_features(zqxml INTERFACE c_std_11)

install(TARGETS zqxml EXPORT zqxml INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/zqxml TYPE INCLUDE)
install(FILES ${PROJECT_BINARY_DIR}/${ZQXML_CATALOG_DIRECTORY}/zqsystem.cat
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/${ZQXML_CATALOG_DIRECTORY})

# Every dependency is private to the shared library, so the exported target is the whole package.
install(EXPORT zqxml FILE zqxmlConfig.cmake NAMESPACE zqxml:: DESTINATION ${package_directory})
write_basic_package_version_file(zqxmlConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zqxmlConfigVersion.cmake DESTINATION ${package_directory})

# Paths relative to the file itself stay right under any --prefix.
file(RELATIVE_PATH include_from_lib ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/zqxml.pc.in zqxml.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zqxml.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
