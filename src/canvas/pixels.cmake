# The surfaces that make pixels or vector output; they need Qt's Gui module.
add_library(trevanos_pixels STATIC
  ${CMAKE_CURRENT_LIST_DIR}/raster_surface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/raster_lines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/painter_surface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_file.cpp
)
target_link_libraries(trevanos_pixels PUBLIC trevanos_core Qt6::Gui PRIVATE Qt6::Svg)
