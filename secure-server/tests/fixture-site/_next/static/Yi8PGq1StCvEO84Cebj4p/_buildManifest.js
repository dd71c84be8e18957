self.__BUILD_MANIFEST={"/":["static/chunks/pages/index-0a1b2c3d4e5f6a7b.js"]};
