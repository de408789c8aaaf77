# bake_font(<name> <file>): a system font becomes the asset Fonts/<name>.
function(bake_font name file)
  find_file(${name}_FONT ${file} REQUIRED PATHS /usr/share/fonts /usr/local/share/fonts
            PATH_SUFFIXES opentype/league-spartan truetype/vollkorn OTF TTF)
  configure_file(${${name}_FONT} ${CMAKE_BINARY_DIR}/baked/Fonts/${name}.font COPYONLY)
endfunction()

bake_font(Body LeagueSpartan-Bold.otf)
bake_font(Title Vollkorn-Black.ttf)
