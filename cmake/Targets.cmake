# The compiler settings of everything that this project builds.
function(kovvisual_configure target)
    target_compile_features(${target} PUBLIC cxx_std_20)
    target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${KOVVISUAL_WERROR}>:-Werror>
                           -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
    set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
endfunction()

# The same for code that goes into a shared library. Nobody interposes on our functions, and saying so
# lets them be inlined and spares the loader most of its symbol look-ups.
function(kovvisual_configure_library_code target)
    kovvisual_configure(${target})
    target_compile_options(${target} PRIVATE -fno-semantic-interposition)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# A shared library known as KovVisual::<name>, with the headers of the calling directory.
function(kovvisual_add_library target name)
    add_library(${target} SHARED ${ARGN})
    add_library(KovVisual::${name} ALIAS ${target})
    kovvisual_configure_library_code(${target})
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS *.hpp)
    target_sources(${target} PUBLIC FILE_SET HEADERS BASE_DIRS ${PROJECT_SOURCE_DIR}/src FILES ${headers})
    # Registries keep pointers into both libraries for the life of the process, so neither may be unmapped.
    target_link_options(${target} PRIVATE LINKER:-z,nodelete LINKER:-Bsymbolic-functions LINKER:-O1)
    set_target_properties(${target} PROPERTIES
        EXPORT_NAME ${name}
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR}
        INSTALL_RPATH $ORIGIN
        VERIFY_INTERFACE_HEADER_SETS ${PROJECT_IS_TOP_LEVEL})
endfunction()
