# Run by cpack once it has made the packages (CPACK_POST_BUILD_SCRIPTS), on the debug-symbols
# package. CPack lists that package's files in its md5sums by their paths in cpack's staging
# folder, which no installed file has, so dpkg and debsums could never check them; and the
# package has no documents. This unpacks it, lists each file by its installed path, points
# its document folder at the game's (usr/share/doc/kisapomo-dbgsym -> kisapomo, as Debian's
# own debug-symbols packages do, the copyright and changelog being the game's) and packs it
# again under the same name.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "/${CPACK_PACKAGE_NAME}-dbgsym_[^/]*\\.ddeb$")
    continue()
  endif()
  set(root ${package}.unpacked)
  file(REMOVE_RECURSE ${root})
  execute_process(COMMAND dpkg-deb --raw-extract ${package} ${root} COMMAND_ERROR_IS_FATAL ANY)

  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${root} ${root}/usr/*)
  list(SORT files)
  set(sums "")
  foreach(f IN LISTS files)
    file(MD5 ${root}/${f} sum)
    string(APPEND sums "${sum}  ${f}\n")
  endforeach()
  file(WRITE ${root}/DEBIAN/md5sums "${sums}")

  file(MAKE_DIRECTORY ${root}/usr/share/doc)
  file(CREATE_LINK ${CPACK_PACKAGE_NAME} ${root}/usr/share/doc/${CPACK_PACKAGE_NAME}-dbgsym
       SYMBOLIC)

  file(REMOVE ${package})
  execute_process(COMMAND dpkg-deb --root-owner-group --build ${root} ${package}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${root})
endforeach()
