# The program's own data, read from its sources so that the build, the
# installed files and the packages say what the program says: the version
# data (app/VersionData.h) and the maker (frame/Maker.h). Each
#   inline constexpr <type> <Name> = <number or "text">;
# becomes BRUMALINE_<Name>.
function(brumaline_read_constants header)
  file(STRINGS ${header} lines REGEX "^inline constexpr ")
  foreach(line IN LISTS lines)
    if(line MATCHES "^inline constexpr [^=]* ([A-Za-z]+) = (\"([^\"\\\\]*)\"|([0-9]+));$")
      set(BRUMALINE_${CMAKE_MATCH_1} "${CMAKE_MATCH_3}${CMAKE_MATCH_4}" PARENT_SCOPE)
    else()
      message(FATAL_ERROR "${header}: cannot read the constant in: ${line}")
    endif()
  endforeach()
endfunction()

brumaline_read_constants(${CMAKE_CURRENT_LIST_DIR}/../app/VersionData.h)
brumaline_read_constants(${CMAKE_CURRENT_LIST_DIR}/../frame/Maker.h)
foreach(name MajorVersion MinorVersion BugVersion Description ProductName Business WebHost
             SupportAddress)
  if(NOT DEFINED BRUMALINE_${name})
    message(FATAL_ERROR "The program's data has no ${name}")
  endif()
endforeach()
