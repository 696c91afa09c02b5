# The "Display features" dialog and its spin buttons; included from app/view/CMakeLists.txt.
target_sources(korvel_app PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/wrap_spin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/display_features_dlg.cpp)
