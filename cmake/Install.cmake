include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/KovVisual)

# The headers get a folder of their own: "platform" is too common a name for the system's include folder.
install(TARGETS kov_platform vop_preferences EXPORT KovVisualTargets
        FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kovvisual)
install(EXPORT KovVisualTargets NAMESPACE KovVisual:: DESTINATION ${package_dir})

write_basic_package_version_file(KovVisualConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/KovVisualConfig.cmake ${PROJECT_BINARY_DIR}/KovVisualConfigVersion.cmake
        DESTINATION ${package_dir})
