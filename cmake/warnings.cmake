# Every target links arv_warnings; sanitizers come in through the same target so that
# a sanitizer build instruments the whole program.
add_library(arv_warnings INTERFACE)
target_compile_options(arv_warnings INTERFACE -Wall -Wextra)
if(ARV_WERROR)
  target_compile_options(arv_warnings INTERFACE -Werror)
endif()
# GCC's "undefined" leaves out float-cast-overflow, and numbers read from files reach such casts.
if(ARV_SANITIZE)
  set(arv_sanitizers address,undefined,float-cast-overflow)
  target_compile_options(arv_warnings INTERFACE -fsanitize=${arv_sanitizers}
                                                -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(arv_warnings INTERFACE -fsanitize=${arv_sanitizers})
endif()
if(ARV_FUZZ)
  # Coverage for libFuzzer in every library; the fuzz targets alone link its main.
  # float-cast-overflow is named although clang's "undefined" holds it, to keep it on purpose.
  set(arv_fuzz_sanitizers address,undefined,float-cast-overflow)
  target_compile_options(arv_warnings INTERFACE -fsanitize=fuzzer-no-link,${arv_fuzz_sanitizers}
                                                -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(arv_warnings INTERFACE -fsanitize=${arv_fuzz_sanitizers})
endif()
