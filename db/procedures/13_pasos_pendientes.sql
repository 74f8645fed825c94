DELIMITER //
-- Server steps written with the process they belong to: until then each
-- refuses, writing nothing, so that a caller gets a failure and the
-- database's text. The file that writes one comes later in name order and
-- replaces it here. None is pending now.
DELIMITER ;
