# Each <folder>/<name>_bench.cpp is a program, bench/<folder>/<name>_bench in the build folder, which scripts/bench
# runs. Its target is <folder>_<name>_bench.
add_custom_target(benchmarks)
file(GLOB benchmarks CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */*_bench.cpp)
foreach(source ${benchmarks})
  cmake_path(GET source PARENT_PATH folder)
  cmake_path(GET source STEM name)
  add_executable(${folder}_${name} ${source})
  set_target_properties(${folder}_${name} PROPERTIES
    OUTPUT_NAME ${name} RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench/${folder} EXCLUDE_FROM_ALL ${CORVANE_SANITIZE})
  target_include_directories(${folder}_${name} PRIVATE .)
  target_compile_definitions(${folder}_${name} PRIVATE CORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_link_libraries(${folder}_${name} PRIVATE shared_archive platform)
  add_dependencies(benchmarks ${folder}_${name})
endforeach()

add_executable(make-full-root EXCLUDE_FROM_ALL navdb/make_full_root.cpp)
target_include_directories(make-full-root PRIVATE .)
target_compile_definitions(make-full-root PRIVATE CORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
target_link_libraries(make-full-root PRIVATE platform)
add_dependencies(benchmarks make-full-root)
