# What the product is called and where it is found. The version is the project's.

set(ORV_PRODUCT_NAME "Orumel Rivod")
set(ORV_MAKER "Tarvik")

set(ORV_WEB_SITE "https://www.tarvik.example" CACHE STRING "The maker's home page")
set(ORV_PRODUCT_PAGE "https://www.tarvik.example/orumel-rivod" CACHE STRING "The product's page")
set(ORV_BUILD_NUMBER "" CACHE STRING "The build number; when empty, the number of commits")
