# Every target links arv_warnings; sanitizers come in through the same target so that
# a sanitizer build instruments the whole program.
add_library(arv_warnings INTERFACE)
target_compile_options(arv_warnings INTERFACE -Wall -Wextra)
if(ARV_WERROR)
  target_compile_options(arv_warnings INTERFACE -Werror)
endif()
if(ARV_SANITIZE)
  target_compile_options(arv_warnings INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all
                                                -fno-omit-frame-pointer)
  target_link_options(arv_warnings INTERFACE -fsanitize=address,undefined)
endif()
if(ARV_FUZZ)
  # Coverage for libFuzzer in every library; the fuzz targets alone link its main.
  # float-cast-overflow is named although clang's "undefined" holds it, to keep it on purpose.
  set(arv_fuzz_sanitizers address,undefined,float-cast-overflow)
  target_compile_options(arv_warnings INTERFACE -fsanitize=fuzzer-no-link,${arv_fuzz_sanitizers}
                                                -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(arv_warnings INTERFACE -fsanitize=${arv_fuzz_sanitizers})
endif()
