SET NAMES utf8mb4;
-- ---- Menu entries of the feasibility studies, in "Operaciones" of the
-- requests module: the processing of the branch's studies and the review of
-- the registered verdicts. Rights of their own (not open to every user).
-- Id_Linea is one more than the highest, as the menu editor numbers entries.
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '06M0202', '06', 'M0202', 'E', 'Registro y Proceso de Factibilidad', ' Do Form frm_procesar_factibilidad', 0,
       'Operaciones.ico', LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '06M0203', '06', 'M0203', 'E', 'Revisión de Factibilidades por Solicitud', ' Do Form frm_factibilidades_emitidas', 0,
       'Operaciones.ico', LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
