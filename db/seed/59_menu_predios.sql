-- The property list, in the "Catalogo de Datos" pad of the registry module.
-- Id_Linea continues from the highest, as the menu editor numbers entries.
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '02M0198', '02', 'M0198', 'E', 'Predios', ' Do Form frm_predio_listado', 0, 'Catalogo.ico',
       LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
