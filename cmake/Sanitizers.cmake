# AddressSanitizer and UndefinedBehaviorSanitizer for every target when VESK_SANITIZE is on.
if(VESK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz build instruments every target for coverage and with both sanitizers; only the
# fuzz targets themselves link libFuzzer's driver.
if(VESK_BUILD_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
