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
