# Settings every target of the project's own code shares: the language level and warnings as
# errors. Third-party headers come in through imported targets, which CMake treats as system
# headers, so their warnings stay out of this.
function(qv_project_target target)
    target_compile_features(${target} PUBLIC cxx_std_20)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()
