set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Programs find the rendered assets at ../assets, relative to themselves.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Option structs are filled with designated initialisers that name only what differs.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers -fno-semantic-interposition)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict)  # misfires inside std::string (GCC bug 105329)
endif()

# Every target that runs in the game or a test links this; the asset tool does not.
set(PLK_SANITIZERS "" CACHE STRING "Value for -fsanitize=")
add_library(sanitizers INTERFACE)
if(PLK_SANITIZERS)
    target_compile_options(sanitizers INTERFACE -fsanitize=${PLK_SANITIZERS} -fno-sanitize-recover=all)
    target_compile_definitions(sanitizers INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(sanitizers INTERFACE -fsanitize=${PLK_SANITIZERS})
endif()
