-- Tables of the generator's tests: two key columns and every kind of column,
-- no key at all, and only key columns; and one basic procedure written by
-- hand, which the generator must keep.
CREATE TABLE prueba_gen_dos (
  Id_Uno char(4) NOT NULL COMMENT 'clave',
  Id_Dos varchar(8) NULL COMMENT 'clave',
  Nombre varchar(40) NULL,
  Monto decimal(14,2) NULL,
  Cantidad int(11) NULL,
  Fecha date NULL,
  Archivo longblob NULL,
  PRIMARY KEY (Id_Uno)
) DEFAULT CHARSET utf8mb4 COLLATE utf8mb4_unicode_ci;

CREATE TABLE prueba_gen_sin_clave (
  Codigo char(3) NULL,
  Valor int(11) NULL
) DEFAULT CHARSET utf8mb4 COLLATE utf8mb4_unicode_ci;

CREATE TABLE prueba_gen_todas (
  Id_A char(3) NOT NULL COMMENT 'clave',
  Id_B char(3) NOT NULL COMMENT 'clave',
  PRIMARY KEY (Id_A, Id_B)
) DEFAULT CHARSET utf8mb4 COLLATE utf8mb4_unicode_ci;

DELIMITER //
DROP PROCEDURE IF EXISTS pruebagendos_modificar//
Create Procedure pruebagendos_modificar(pIdUno char(4),pNombre varchar(40))
Comment 'escrito a mano'
Begin
Update prueba_gen_dos Set Nombre = pNombre Where Id_Uno = pIdUno;
End;
//
DELIMITER ;
