-- Key registry codes of the tests (tests/comun/entorno.cpp): ZPnn hands out
-- the numbers of the test keys with nn characters to fill, ZPNUM other unique
-- numbers, ZPCON the keys that several clients ask for at once. They stand
-- for a table of their own, which nothing writes.
CREATE TABLE prueba_claves (Clave VARCHAR(18) NOT NULL PRIMARY KEY) DEFAULT CHARSET utf8mb4;

INSERT INTO prg_tablas (Id_Tabla, Grupo, NomTabla, Ancho_Indice, Pre_Indice, Valor_Indice, Descripcion, Genera_Indice, Visible_Usuario) VALUES
  ('ZP01', 'PRUEBAS', 'prueba_claves', 18, '', 0, 'CLAVES DE PRUEBA DE 1 CARACTERES', 1, 0),
  ('ZP02', 'PRUEBAS', 'prueba_claves', 18, '', 0, 'CLAVES DE PRUEBA DE 2 CARACTERES', 1, 0),
  ('ZP03', 'PRUEBAS', 'prueba_claves', 18, '', 0, 'CLAVES DE PRUEBA DE 3 CARACTERES', 1, 0),
  ('ZP04', 'PRUEBAS', 'prueba_claves', 18, '', 0, 'CLAVES DE PRUEBA DE 4 CARACTERES', 1, 0),
  ('ZP05', 'PRUEBAS', 'prueba_claves', 18, '', 0, 'CLAVES DE PRUEBA DE 5 CARACTERES', 1, 0),
  ('ZP06', 'PRUEBAS', 'prueba_claves', 18, '', 0, 'CLAVES DE PRUEBA DE 6 CARACTERES', 1, 0),
  ('ZP07', 'PRUEBAS', 'prueba_claves', 18, '', 0, 'CLAVES DE PRUEBA DE 7 CARACTERES', 1, 0),
  ('ZP08', 'PRUEBAS', 'prueba_claves', 18, '', 0, 'CLAVES DE PRUEBA DE 8 CARACTERES', 1, 0),
  ('ZP09', 'PRUEBAS', 'prueba_claves', 18, '', 0, 'CLAVES DE PRUEBA DE 9 CARACTERES', 1, 0),
  ('ZP10', 'PRUEBAS', 'prueba_claves', 18, '', 0, 'CLAVES DE PRUEBA DE 10 CARACTERES', 1, 0),
  ('ZP11', 'PRUEBAS', 'prueba_claves', 18, '', 0, 'CLAVES DE PRUEBA DE 11 CARACTERES', 1, 0),
  ('ZP12', 'PRUEBAS', 'prueba_claves', 18, '', 0, 'CLAVES DE PRUEBA DE 12 CARACTERES', 1, 0);
INSERT INTO prg_tablas (Id_Tabla, Grupo, NomTabla, Ancho_Indice, Pre_Indice, Valor_Indice, Descripcion, Genera_Indice, Visible_Usuario) VALUES
  ('ZPNUM', 'PRUEBAS', 'prueba_claves', 18, '', 0, 'NUMEROS DE PRUEBA', 1, 0);
INSERT INTO prg_tablas (Id_Tabla, Grupo, NomTabla, Ancho_Indice, Pre_Indice, Valor_Indice, Descripcion, Genera_Indice, Visible_Usuario) VALUES
  ('ZPCON', 'PRUEBAS', 'prueba_claves', 10, 'C', 0, 'CLAVES PEDIDAS A LA VEZ', 1, 0);
